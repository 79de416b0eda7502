/*
 * Reads the command line, runs the one command it names and turns the outcome into an exit status.
 * CLI11 stores what it parses in a single Arguments object, which the commands share; only after
 * parsing are the Environment and the RequestOptions built from it. The command's result code then
 * passes through finish, while exceptions travel up to main, which reports them on standard error.
 */
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/cli/Commands.h"
#include "host/cli/Output.h"
#include "util/ResultCode.h"
#include "util/platform/FileContent.h"

namespace vesk::host::cli {
namespace {

// Hints alone still count as passed. 2 stands for whatever kept the command from a verdict: a bad
// command line, an exception or another result code.
enum ExitStatus { kPassed = 0, kErrorsFound = 1, kFailed = 2 };

/// What the command line says.
struct Arguments {
    /// The file, directory or field that the command works on.
    std::string operand;
    bool errorsOnly = false;
    std::string pdfPattern;
    std::vector<std::string> settings;
    // Kept as a plain number for the parser, and cast to the enumeration in makeEnvironment.
    int logLevel = static_cast<int>(iface::LogLevel::Error);
};

// The level serves as the index into the names, so their order must follow the enumeration. The
// range check on --log-level admits 0 to 4, which fits the five names.
void writeLogLine(iface::LogLevel level, std::string_view text) {
    constexpr const char* kLevelNames[] = {"trace", "debug", "info", "warning", "error"};
    writeDiagnostic(kLevelNames[static_cast<int>(level)], text);
}

// Splits a setting at its first equals sign, so "a=b=c" gives the key "a" and the value "b=c", and
// "a=" gives an empty value. A setting without the sign throws, which main reports with status 2.
Environment makeEnvironment(const Arguments& arguments) {
    Environment environment{.logLevel = static_cast<iface::LogLevel>(arguments.logLevel), .logSink = writeLogLine};
    for (const std::string& setting : arguments.settings) {
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos) {
            throw std::invalid_argument("--set needs KEY=VALUE, not '" + setting + "'");
        }
        environment.settings.set(setting.substr(0, equals), setting.substr(equals + 1));
    }
    return environment;
}

RequestOptions makeRequestOptions(const Arguments& arguments) {
    return {.checkHints = !arguments.errorsOnly, .pdfPattern = arguments.pdfPattern};
}

/// Adds a command with the options that all commands have.
CLI::App& addCommand(CLI::App& app, const std::string& name, const std::string& description, Arguments& arguments) {
    // The parent app owns the subcommand, so the returned reference is good only as long as the
    // app lives.
    CLI::App& command = *app.add_subcommand(name, description);
    // Without allow_extra_args(false) an option bound to a vector would go on taking words: in
    // "--set A=1 FILE" it would swallow FILE as a second setting.
    command.add_option("--set", arguments.settings, "A host setting; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // The empty description keeps CLI11 from adding the range to the help, where the option's text
    // already gives it.
    command.add_option("--log-level", arguments.logLevel, "Show log lines of level N and above (0 to 4, default 4)")
        ->type_name("N")
        ->check(CLI::Range(0, 4).description(""));
    return command;
}

/// Adds a command that works on a transfer envelope.
CLI::App& addEnvelopeCommand(CLI::App& app, const std::string& name, const std::string& description,
                             Arguments& arguments) {
    CLI::App& command = addCommand(app, name, description, arguments);
    command.add_flag("--errors-only", arguments.errorsOnly, "Leave out the hint rules");
    command.add_option("FILE", arguments.operand, "The envelope; - for standard input")->required();
    return command;
}

// Takes the plugin's code, not an exit status. A code without a case of its own ends as failed, so
// a new code that means success needs a case here.
ExitStatus finish(int code) {
    switch (code) {
    case util::VESK_OK:
    case util::VESK_GLOBAL_HINWEISE:
        return kPassed;
    case util::VESK_GLOBAL_PRUEF_FEHLER:
        return kErrorsFound;
    default:
        // Not every code comes with a log line.
        writeDiagnostic(kProgramName, "Ended with " + std::to_string(code) + " " + util::getResultCodeName(code));
        return kFailed;
    }
}

ExitStatus run(int argc, char** argv) {
    // Declared before the app, because the options hold references to its members.
    Arguments arguments;
    CLI::App app("Checks and prints German VAT advance returns (UStVA) for 2024.", kProgramName);
    // At most one command is accepted, so the operand that several commands share is filled by one
    // of them only. The case of no command gets through parsing and is caught by the throw at the
    // end.
    app.require_subcommand(0, 1);

    CLI::App& check = addEnvelopeCommand(app, "check", "Check a transfer envelope", arguments);

    CLI::App& print = addEnvelopeCommand(app, "print", "Check, then write a preview PDF per block", arguments);
    print
        .add_option("--pdf", arguments.pdfPattern,
                    "The file; with several blocks the ticket replaces %t or is appended")
        ->type_name("PATTERN")
        ->required();

    CLI::App& info = addCommand(app, "info", "Show the plugin's versions, services and properties", arguments);

    CLI::App& schemas = addCommand(app, "schemas", "Write the XML schemas of the envelope", arguments);
    schemas.add_option("DIR", arguments.operand, "Created if it is missing")->required();

    CLI::App& selectList = addCommand(app, "select-list", "Show the values offered for open enumerations", arguments);
    selectList.add_option("FIELD", arguments.operand, "The path of one field; default all");

    // CLI11 reports a request for help by throwing. It is caught here because CallForHelp is also
    // a ParseError, which main would report as a failure.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        util::platform::writeStandardOutput(app.help());
        return kPassed;
    }

    const Environment environment = makeEnvironment(arguments);
    // An App converts to true when its command was given on the command line.
    if (check) {
        return finish(runCheck(arguments.operand, makeRequestOptions(arguments), environment));
    }
    if (print) {
        return finish(runPrint(arguments.operand, makeRequestOptions(arguments), environment));
    }
    if (info) {
        return finish(runInfo(environment));
    }
    if (schemas) {
        return finish(runSchemas(arguments.operand, environment));
    }
    if (selectList) {
        return finish(runSelectList(arguments.operand, environment));
    }
    // CLI11 could demand a command too, but would then say the same of a misspelt one.
    throw CLI::RequiredError("A command");
}

}  // namespace
}  // namespace vesk::host::cli

int main(int argc, char** argv) {
    using namespace vesk::host::cli;
    // Comes before run, and so before anything is written.
    vesk::util::platform::surviveBrokenPipes();
    // ParseError derives from std::exception, so its handler must stand first, or the pointer to
    // --help would be lost.
    try {
        return run(argc, argv);
    } catch (const CLI::ParseError& error) {
        writeDiagnostic(kProgramName, std::string(error.what()) + " (see --help)");
    } catch (const std::exception& error) {
        writeDiagnostic(kProgramName, error.what());
    }
    return kFailed;
}
