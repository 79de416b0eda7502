#include "host/objects/TransferHeader.h"

#include <utility>

#include "util/text/StringUtils.h"
#include "util/xml/XmlQueryReader.h"

namespace vesk::host {
namespace {

using util::xml::XmlResultSet;
using util::xml::XPathQuery;

std::string readValue(const XmlResultSet& result, std::size_t query) {
    try {
        return util::trim(result.getString(query));
    } catch (const XmlResultSet::ParseException&) {
        return {};
    }
}

}  // namespace

TransferHeader::TransferHeader(std::string_view envelope, Transmission transmission)
    : transmission_(std::move(transmission)) {
    XPathQuery root = XPathQuery::createRoot();
    const std::size_t herstellerId = root.addQuery({"/Tolvar[1]/TransferHeader[1]/HerstellerID[1]", 1});
    const std::size_t testmerker = root.addQuery({"/Tolvar[1]/TransferHeader[1]/Testmerker[1]", 1});
    const XmlResultSet result =
        util::xml::queryXml(envelope, root, {.stopPath = "/Tolvar[1]/DatenTeil[1]", .expectedEncoding = "UTF-8"});
    herstellerId_ = readValue(result, herstellerId);
    testmerker_ = readValue(result, testmerker);
}

bool TransferHeader::isTestfall() const {
    return !testmerker_.empty() && testmerker_ != "0" && testmerker_ != "000000000";
}

}  // namespace vesk::host
