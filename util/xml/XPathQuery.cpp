#include "util/xml/XPathQuery.h"

#include <algorithm>
#include <utility>

namespace vesk::util::xml {

XPathQuery XPathQuery::createRoot() {
    return {"/", kUnlimited};
}

XPathQuery XPathQuery::createRoot(XPathQuery query) {
    XPathQuery root = createRoot();
    root.addQuery(std::move(query));
    return root;
}

XPathQuery XPathQuery::createRoot(std::string path) {
    return createRoot(XPathQuery(std::move(path), kUnlimited));
}

XPathQuery::XPathQuery(std::string path, std::int64_t limit) : path_(std::move(path)), limit_(limit) {}

std::size_t XPathQuery::addChild(XPathQuery child) {
    children_.push_back(std::move(child));
    return children_.size() - 1;
}

std::size_t XPathQuery::addQuery(XPathQuery query) {
    return addChild(std::move(query));
}

bool XPathQuery::allLimited() const {
    return std::ranges::all_of(
        children_, [](const XPathQuery& child) { return child.limit_ != kUnlimited && child.allLimited(); });
}

}  // namespace vesk::util::xml
