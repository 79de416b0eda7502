#include "runtime/qxml/PlainEventRecord.h"

#include <functional>

#include "runtime/qxml/QXMLNutzdatenHandler.h"

namespace tolvarrules_54_0 {

namespace {

// Beyond these, a payload's memory is given back after it has been read.
constexpr std::size_t kKeptEvents = 1 << 16;
constexpr std::size_t kKeptTextBytes = 1 << 20;

}  // namespace

void PlainEventRecord::restart(std::string_view payload) {
    payload_ = payload;
    if (events_.capacity() > kKeptEvents || texts_.capacity() > kKeptTextBytes) {
        events_ = {};
        attributes_ = {};
        texts_ = {};
        return;
    }
    events_.clear();
    attributes_.clear();
    texts_.clear();
}

void PlainEventRecord::replay(QXMLNutzdatenHandler& handler) const {
    const std::span<const PlainAttribute> attributes(attributes_);
    for (const Event& event : events_) {
        switch (event.kind) {
        case Kind::Start:
            handler.startPlainElement(event.name, attributes.subspan(event.first, event.count));
            break;
        case Kind::Text:
            handler.plainCharacters(
                event.name.data() != nullptr ? event.name : std::string_view(texts_).substr(event.first, event.count));
            break;
        case Kind::End:
            handler.endPlainElement(event.name);
            break;
        }
    }
}

void PlainEventRecord::startElement(std::string_view name, const std::vector<PlainAttribute>& attributes,
                                    std::size_t /*tagBegin*/, std::size_t /*tagEnd*/) {
    events_.push_back({.kind = Kind::Start, .name = name, .first = attributes_.size(), .count = attributes.size()});
    attributes_.insert(attributes_.end(), attributes.begin(), attributes.end());
}

void PlainEventRecord::characters(std::string_view text) {
    const std::less<const char*> before;
    if (!before(text.data(), payload_.data()) &&
        !before(payload_.data() + payload_.size(), text.data() + text.size())) {
        events_.push_back({.kind = Kind::Text, .name = text});
        return;
    }
    // A resolved reference or line end, which the scanner keeps only for the moment.
    events_.push_back({.kind = Kind::Text, .name = {}, .first = texts_.size(), .count = text.size()});
    texts_.append(text);
}

void PlainEventRecord::endElement(std::string_view name, std::size_t /*tagBegin*/, std::size_t /*tagEnd*/) {
    events_.push_back({.kind = Kind::End, .name = name, .first = 0, .count = 0});
}

}  // namespace tolvarrules_54_0
