#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IDataProcessingRequest.h"
#include "host/api/IDefdatenHost.h"
#include "host/api/IHostContext.h"
#include "host/api/IPrintService.h"
#include "util/EmbeddedFile.h"

namespace tolvarrules_54_0 {
class ITRValidator;
}  // namespace tolvarrules_54_0

/// The way from a request to its PDFs: the template, the names of the files and the calls of the host's print service.
/// Any thread may call.
namespace vesk::qov2::PrintUtils {

inline constexpr std::string_view kIllegalFileNameChars = R"(<>?":|\/*)";

/// Whether a ticket may enter a file name: it has none of `kIllegalFileNameChars` and is neither "." nor "..".
/// Any other could lead out of the folder that the caller chose.
bool isUsableInFileName(std::string_view ticket);

/// Whether a ticket may enter this pattern; a refusal is logged. It must be usable in a file name and must not turn an
/// element of the path into "." or "..", or the first one into nothing, as an empty ticket does to "%t/x.pdf".
bool checkTicketInsertion(std::string_view pattern, std::string_view ticket);

/// Whether the system reads the pattern as `getOutputName` does; a refusal is logged. Where a backslash is part of a
/// file name, the pattern must have none, for `util::FilePath` makes it a separator.
bool checkPattern(std::string_view pattern);

/// The name of one block's PDF.
///
/// With `otherOutput` it is the ticket, or "Uebertragungsprotokoll" for an empty one. Otherwise it is `pattern` as the
/// text of a `util::FilePath`. With `severalBlocks` the ticket then replaces every "%t" or, if there is none, follows
/// the base name behind a '_'. Test the pattern with `checkPattern` and the ticket with `checkTicketInsertion` first.
std::string getOutputName(std::string_view pattern, std::string_view ticket, bool otherOutput, bool severalBlocks);

/// A UTF-8 text in the code page of the system's file functions. A character that the code page lacks becomes '_', and
/// a text that cannot be converted stays as it is; both are logged.
std::string toAnsiCodePage(std::string_view text);

/// Sets `text` to the print template: the one that the host's settings hold or name as a file, or else `embedded`. A
/// file that cannot be read is logged and passed over. False when `embedded` is needed and cannot be inflated.
///
/// Throws `VeskException` when the system cannot tell whether the file exists.
bool getPageDescription(iface::IHostContext* hostContext, const util::EmbeddedFile& embedded, std::string& text);

/// What the blocks of one request are printed with. It owns nothing.
struct PrintJob {
    iface::IDataProcessingRequest& request;
    iface::IPrintService& printService;
    print2::ObjectFactory& factory;
    /// May be null.
    const iface::IDefdatenHost* defdaten;
    const iface::PropertyList& properties;
    const std::string& druckvorlage;
    const rt::ITRValidator& validator;
    /// Prints as if the first block were the only one.
    bool firstBlockOnly = false;
    /// The last argument of `IPrintService::createPdf`.
    bool reservedFlag = false;
};

/// Has the host print one PDF per block, and stops at the first that fails; the earlier ones stay. Answers 0, the print
/// service's code, VESK_PRINT_UNGUELTIGER_DATEI_PFAD for a pattern that `checkPattern` refuses, a ticket that may not
/// enter the file name or one that gives the name of an earlier block, or VESK_GLOBAL_UNKNOWN when the request has not
/// been read or the print service throws. Other exceptions pass.
int createPdf(const PrintJob& job);

}  // namespace vesk::qov2::PrintUtils
