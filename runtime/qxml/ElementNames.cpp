#include "runtime/qxml/ElementNames.h"

#include "runtime/qxml/UniversalStringTranscoder.h"

namespace tolvarrules_54_0 {

namespace {

// A return of any kind has a few hundred names; only a payload of invented ones brings more.
constexpr std::size_t kMaxKeptNames = 4096;

}  // namespace

const ElementNames::Name& ElementNames::find(std::u16string_view name, UniversalStringTranscoder& transcoder) {
    auto entry = names_.find(name);
    if (entry == names_.end()) {
        const auto id = static_cast<std::uint32_t>(names_.size());
        entry = names_.emplace(name, Name{.id = id, .utf8 = transcoder.toUtf8(name)}).first;
    }
    return entry->second;
}

const ElementNames::Name& ElementNames::find(std::string_view name, UniversalStringTranscoder& transcoder) {
    auto entry = byUtf8_.find(name);
    if (entry == byUtf8_.end()) {
        entry = byUtf8_.emplace(name, &find(transcoder.fromUtf8(name), transcoder)).first;
    }
    return *entry->second;
}

void ElementNames::forgetIfMany() {
    if (names_.size() > kMaxKeptNames) {
        // Also gives back the buckets, which `clear` keeps.
        byUtf8_ = {};
        names_ = {};
    }
}

}  // namespace tolvarrules_54_0
