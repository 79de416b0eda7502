#include "comp/veskqov2/print/PrintUtils.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <zlib.h>

#include "comp/veskqov2/data/RequestBlocks.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintDaten.h"
#include "host/api/Factories.h"
#include "util/FilePath.h"
#include "util/FileSystem.h"
#include "util/ResultCode.h"
#include "util/platform/CodePage.h"
#include "util/platform/Files.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2::PrintUtils {
namespace {

constexpr std::string_view kTicketPlaceholder = "%t";

util::FilePath insertTicket(const util::FilePath& pattern, const std::string& ticket) {
    if (util::contains(pattern.string(), kTicketPlaceholder)) {
        return util::replaceAll(pattern.string(), kTicketPlaceholder, ticket);
    }
    util::FilePath directory;
    util::FilePath baseName;
    util::FilePath extension;
    pattern.split(directory, baseName, extension);
    return directory / (baseName + '_' + ticket + extension);
}

bool isDotElement(std::string_view element) {
    return element == "." || element == "..";
}

bool movesFileOutOfFolder(std::string_view pattern, std::string_view ticket) {
    const std::vector<std::string> elements = util::split(pattern, R"(\/)");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (util::contains(elements[i], kTicketPlaceholder)) {
            const std::string filled = util::replaceAll(elements[i], kTicketPlaceholder, ticket);
            if (isDotElement(filled) || (i == 0 && filled.empty())) {
                return true;
            }
        }
    }
    return false;
}

/// Empty when the file cannot be read.
std::string readTemplateFile(iface::IHostContext* hostContext, const std::string& path) {
    const iface::FileSystemFactory factory = iface::getFileSystemFactory();
    const std::unique_ptr<iface::IFileSystemObject> file = factory != nullptr ? factory(hostContext) : nullptr;
    if (file == nullptr) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return {};
    }
    file->setPath(path);
    // A file path would take a backslash for a separator and might name another file than the one meant.
    if (util::platform::survivesFilePath(path) && util::getFileType(file->getPath()) == util::FileType::File) {
        logInfo(
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
            "Dateipfad.");
        if (std::string text; file->readFile(text)) {
            return text;
        }
    }
    if (!path.empty()) {
        logError("Die Druckvorlage \"", path, "\" konnte nicht gelesen werden");
    }
    return {};
}

/// Empty when the host's settings give none.
std::string getExternalTemplate(iface::IHostContext* hostContext) {
    const iface::EinstellungenFactory factory = iface::getEinstellungenFactory();
    if (factory == nullptr) {
        logError("Factory fuer VESK-Einstellungen koennen nicht instanziiert werden");
    }
    const iface::IEinstellungen* einstellungen = factory != nullptr ? factory(hostContext) : nullptr;
    if (einstellungen == nullptr) {
        logError("Kann Objekt fuer VESK-Einstellungen nicht instanziieren");
        return {};
    }
    std::string setting;
    if (einstellungen->getString(iface::kSettingDruckvorlage, setting) != util::VESK_OK) {
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    return util::contains(setting, "<?xml") ? setting : readTemplateFile(hostContext, setting);
}

bool inflateTemplate(const util::EmbeddedFile& embedded, std::string& text) {
    text.assign(embedded.inflatedSize, '\0');
    uLongf length = text.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, embedded.compressed.data(),
                                  embedded.compressed.size());
    if (result != Z_OK || length != text.size()) {
        logError("Die eingebettete Druckvorlage ", embedded.name, " konnte nicht entpackt werden");
        text.clear();
        return false;
    }
    return true;
}

int callPrintService(const PrintJob& job, PrintDaten& daten) {
    try {
        logDebug("Beginn PDF-Erstellung des ", daten.getBlockIndex(), "-ten Nutzdatenblocks");
        const int code = job.printService.createPdf(job.request, daten, job.factory, job.properties, job.druckvorlage,
                                                    daten.getBlockAnzahl() > 1, nullptr, job.reservedFlag);
        if (code != util::VESK_OK) {
            logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", util::getResultCodeName(code));
            return code;
        }
    } catch (const std::exception& error) {
        logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
        return util::VESK_GLOBAL_UNKNOWN;
    }
    logDebug("Beende PDF-Erstellung des ", daten.getBlockIndex(), "-ten Nutzdatenblocks: Keine Fehler");
    return util::VESK_OK;
}

/// `writtenFiles` are those of the earlier blocks; this one's is added.
int printBlock(const PrintJob& job, QOVDaten& block, std::int32_t index, std::int32_t count,
               std::set<std::string>& writtenFiles) {
    const iface::IProcessingParameters& parameters = job.request.getProcessingParameters();
    const std::string pattern = parameters.getOutputFileName();
    const std::string& ticket = block.getNutzdatenTicket();
    const bool otherOutput = parameters.getOtherOutput() != nullptr;
    const bool severalBlocks = count > 1;
    // A host may print what it has only read, so no processing step need have seen the pattern or the ticket.
    if (!otherOutput && (!checkPattern(pattern) || (severalBlocks && !checkTicketInsertion(pattern, ticket)))) {
        return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    std::string name = getOutputName(pattern, ticket, otherOutput, severalBlocks);
    if (!otherOutput && !writtenFiles.insert(name).second) {
        logError("Die PDF-Datei \"", util::platform::toNativePath(name),
                 "\" wurde bereits fuer einen anderen Nutzdatenblock erstellt");
        return util::VESK_PRINT_UNGUELTIGER_DATEI_PFAD;
    }
    PrintDaten daten(block, index, count, &job.validator, parameters, std::move(name), job.defdaten);
    return callPrintService(job, daten);
}

}  // namespace

bool isUsableInFileName(std::string_view ticket) {
    return ticket.find_first_of(kIllegalFileNameChars) == std::string_view::npos && !isDotElement(ticket);
}

bool checkTicketInsertion(std::string_view pattern, std::string_view ticket) {
    if (isUsableInFileName(ticket) && !movesFileOutOfFolder(pattern, ticket)) {
        return true;
    }
    logError("Das Nutzdatenticket \"", ticket, "\" darf nicht in den PDF-Dateinamen \"", pattern,
             "\" eingesetzt werden");
    return false;
}

bool checkPattern(std::string_view pattern) {
    if (util::platform::survivesFilePath(pattern)) {
        return true;
    }
    logError("Der PDF-Dateiname \"", pattern,
             "\" darf keinen Backslash enthalten, da dieser hier Teil eines Namens ist");
    return false;
}

std::string getOutputName(std::string_view pattern, std::string_view ticket, bool otherOutput, bool severalBlocks) {
    if (otherOutput) {
        return std::string(ticket.empty() ? "Uebertragungsprotokoll" : ticket);
    }
    const util::FilePath path{std::string(pattern)};
    return severalBlocks ? insertTicket(path, toAnsiCodePage(ticket)).string() : path.string();
}

std::string toAnsiCodePage(std::string_view text) {
    namespace platform = util::platform;
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        return std::string(text);
    }
    try {
        platform::FileCodePageText converted = platform::toFileCodePage(platform::fromUtf8(text));
        if (converted.hasReplacements) {
            logWarning("Problem bei der Konvertierung von UTF-8 in die aktuelle ", platform::fileCodePageName(),
                       "-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden und wurde durch einen "
                       "Unterstrich ersetzt");
        }
        return std::move(converted.text);
    } catch (const std::system_error&) {
        logWarning("Konvertierung von UTF-8 in die aktuelle ", platform::fileCodePageName(),
                   "-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten");
        return std::string(text);
    }
}

bool getPageDescription(iface::IHostContext* hostContext, const util::EmbeddedFile& embedded, std::string& text) {
    text = getExternalTemplate(hostContext);
    if (text.empty()) {
        return inflateTemplate(embedded, text);
    }
    logInfo("vesk::qov2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
    return true;
}

int createPdf(const PrintJob& job) {
    QOVNutzdatenListe* blocks = findBlocks(job.request);
    if (blocks == nullptr) {
        logError("Keine Nutzdaten vorhanden");
        return util::VESK_GLOBAL_UNKNOWN;
    }
    auto count = static_cast<std::int32_t>(blocks->size());
    if (job.firstBlockOnly && count > 1) {
        logInfo("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
        count = 1;
    }
    logInfo("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
    std::set<std::string> writtenFiles;
    for (std::int32_t index = 0; index < count; ++index) {
        if (const int code = printBlock(job, blocks->at(index), index, count, writtenFiles); code != util::VESK_OK) {
            logInfo("Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
    }
    logInfo("Beende PDF-Erstellung: Keine Fehler");
    return util::VESK_OK;
}

}  // namespace vesk::qov2::PrintUtils
