/*
 * Buffers scanner events so that they can be given to the handler later, or dropped. `restart`
 * must come before the scan, because it sets the payload against which each text is tested. The
 * scan then appends events, which refer to attributes and copied texts by offset, and `replay`
 * turns the offsets back into views.
 */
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
            // A null `data()` marks a text held in `texts_`. Its view is made only here, since
            // `texts_` may have moved its memory while it grew.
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
    // `first` is the size before the insertion below: a tag with two attributes, recorded after
    // three others, gets `first` 3 and `count` 2.
    events_.push_back({.kind = Kind::Start, .name = name, .first = attributes_.size(), .count = attributes.size()});
    attributes_.insert(attributes_.end(), attributes.begin(), attributes.end());
}

void PlainEventRecord::characters(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // A start or end event closes the run, so the handler gets one text between two tags.
    if (!events_.empty() && events_.back().kind == Kind::Text) {
        extendText(events_.back(), text);
    } else if (inPayload(text)) {
        events_.push_back({.kind = Kind::Text, .name = text});
    } else {
        // A resolved reference or line end, which the scanner keeps only for the moment.
        events_.push_back({.kind = Kind::Text, .name = {}, .first = texts_.size(), .count = text.size()});
        texts_.append(text);
    }
}

void PlainEventRecord::extendText(Event& run, std::string_view text) {
    // For "ab", a carriage return, a line feed and "cd", the run starts as a view of "ab". The
    // scanner's "\n" lies elsewhere, so "ab" is copied with `count` 2, and the line end makes it
    // 3. "cd" is then appended too, giving 5, although it stands in the payload.
    if (run.name.data() != nullptr) {
        // Touching addresses are not enough: a foreign buffer might happen to begin just where the
        // payload ends.
        if (text.data() == run.name.data() + run.name.size() && inPayload(text)) {
            run.name = std::string_view(run.name.data(), run.name.size() + text.size());
            return;
        }
        // From here on the run grows at the end of `texts_`, being the last text event.
        run.first = texts_.size();
        run.count = run.name.size();
        texts_.append(run.name);
        // Cleared last, because the count and the copy above still read the view.
        run.name = {};
    }
    texts_.append(text);
    run.count += text.size();
}

bool PlainEventRecord::inPayload(std::string_view text) const {
    // `std::less` orders pointers into unrelated buffers consistently, which the built-in `<` does
    // not promise. Both ends are compared, so a text must lie wholly within the payload.
    const std::less<const char*> before;
    return !before(text.data(), payload_.data()) &&
           !before(payload_.data() + payload_.size(), text.data() + text.size());
}

void PlainEventRecord::endElement(std::string_view name, std::size_t /*tagBegin*/, std::size_t /*tagEnd*/) {
    events_.push_back({.kind = Kind::End, .name = name, .first = 0, .count = 0});
}

std::size_t PlainEventRecord::recordedBytes() const {
    std::size_t bytes =
        events_.capacity() * sizeof(Event) + attributes_.capacity() * sizeof(PlainAttribute) + texts_.capacity();
    for (const PlainAttribute& attribute : attributes_) {
        // `sizeof(PlainAttribute)` covers only the string object, not characters that it keeps
        // elsewhere.
        bytes += attribute.value.capacity();
    }
    return bytes;
}

}  // namespace tolvarrules_54_0
