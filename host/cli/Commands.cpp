/*
 * Carries out the program's commands. A command makes a Host of its own, asks it one thing or two,
 * and puts the answer on standard output, for the larger part as tab-separated lines from
 * writeLine. Check and print take the same path, from readEnvelope through the Host to
 * writeReport, and differ only in the Host method called. The plugin's result code is handed back
 * unchanged, so that the caller alone decides what it means for the exit status.
 */
#include "host/cli/Commands.h"

#include <filesystem>

#include "host/Host.h"
#include "host/cli/Output.h"
#include "util/ResultCode.h"
#include "util/platform/FileContent.h"

namespace vesk::host::cli {
namespace {

namespace platform = util::platform;

std::string readEnvelope(const std::string& file) {
    return file == "-" ? platform::readStandardInput() : platform::readFile(file);
}

// The result line comes last, so a reader of standard output that has seen it knows that no
// finding follows.
int writeReport(const Answer<CheckReport>& answer) {
    for (const auto& [severity, values] : answer.value.findings) {
        writeLine({severity == Severity::Error ? "error" : "hint", values.nutzdatenTicket, values.id, values.message,
                   values.feldPfad, values.vordruckZeilennummer, values.regelName});
    }
    // Goes to standard error, which leaves standard output to finding and result lines.
    if (answer.value.omittedFindings > 0) {
        writeDiagnostic(kProgramName, std::to_string(answer.value.omittedFindings) + " more findings are left out");
    }
    writeLine({"result", std::to_string(answer.code), util::getResultCodeName(answer.code)});
    return answer.code;
}

void writeDescription(const PluginDescription& description) {
    writeLine({"version", "product", description.productVersion});
    writeLine({"version", "file", description.fileVersion});
    writeLine({"version", "extra", description.extraVersion});
    for (const int type : description.types) {
        writeLine({"type", std::to_string(type)});
    }
    for (const ServiceRegistration& service : description.services) {
        const std::string id = std::to_string(static_cast<int>(service.id));
        writeLine({"service", id, service.pluginName, service.exportName});
        for (const auto& [key, value] : service.info) {
            // The id is repeated so that an info line can be matched to its service without
            // counting on the order of lines.
            writeLine({"info", id, key, value});
        }
    }
}

}  // namespace

int runCheck(const std::string& file, const RequestOptions& options, const Environment& environment) {
    return writeReport(Host().check(readEnvelope(file), options, environment));
}

int runPrint(const std::string& file, const RequestOptions& options, const Environment& environment) {
    return writeReport(Host().print(readEnvelope(file), options, environment));
}

int runInfo(const Environment& environment) {
    const Host host;
    // Written before the properties are asked for, so versions and services are shown even if that
    // call fails.
    writeDescription(host.getDescription());
    const Answer<iface::PropertyList> properties = host.getProperties(environment);
    for (const auto& [key, value] : properties.value) {
        writeLine({"property", key, value});
    }
    return properties.code;
}

int runSchemas(const std::string& directory, const Environment& environment) {
    const Answer<SchemaSet> answer = Host().getSchemas(environment);
    // Checked before the directory is created: a failed call leaves nothing behind on disk.
    if (answer.code != util::VESK_OK) {
        return answer.code;
    }
    platform::createDirectories(directory);
    for (const Schema& schema : answer.value.schemas) {
        const std::string path = std::filesystem::path(directory) / schema.name;
        platform::writeFile(path, schema.text);
        writeLine({path});
    }
    return util::VESK_OK;
}

int runSelectList(const std::string& field, const Environment& environment) {
    const Answer<std::string> answer = Host().getSelectList(field, environment);
    if (answer.code == util::VESK_OK) {
        // Written as it is, not through writeLine, which would turn line breaks inside the answer
        // into blanks.
        platform::writeStandardOutput(answer.value + '\n');
    }
    return answer.code;
}

}  // namespace vesk::host::cli
