#include "comp/veskqov2/print/PrintUtils.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "comp/veskqov2/logging/Log.h"
#include "util/FilePath.h"
#include "util/platform/CodePage.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2::PrintUtils {
namespace {

constexpr std::string_view kTicketPlaceholder = "%t";

util::FilePath insertTicket(const util::FilePath& pattern, const std::string& ticket) {
    if (util::contains(pattern.string(), kTicketPlaceholder)) {
        const std::string path = util::replaceAll(pattern.string(), kTicketPlaceholder, ticket);
        // With an empty ticket, "%t/x.pdf" would lead to the root directory.
        const bool becameRooted = path.starts_with('\\') && !pattern.string().starts_with('\\');
        return becameRooted ? '.' + path : path;
    }
    util::FilePath directory;
    util::FilePath baseName;
    util::FilePath extension;
    pattern.split(directory, baseName, extension);
    return directory / (baseName + '_' + ticket + extension);
}

}  // namespace

bool isUsableInFileName(std::string_view ticket) {
    return ticket.find_first_of(kIllegalFileNameChars) == std::string_view::npos && ticket != "." && ticket != "..";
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

}  // namespace vesk::qov2::PrintUtils
