#include "util/Version.h"

#include <charconv>
#include <ostream>

namespace vesk::util {
namespace {

constexpr std::size_t kSignificantParts = 4;
constexpr std::string_view kDigits = "0123456789";

}  // namespace

Version::Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4)
    : parts_{part1, part2, part3, part4} {}

Version::Version(std::string_view text) {
    parse(text);
}

bool Version::parse(std::string_view text) {
    parts_.clear();
    for (auto start = text.find_first_of(kDigits); start != std::string_view::npos;
         start = text.find_first_of(kDigits)) {
        std::int16_t part = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), part);
        if (error != std::errc()) {
            break;
        }
        parts_.push_back(part);
        text.remove_prefix(end - text.data());
    }
    valid_ = parts_.size() >= kSignificantParts;
    if (!valid_) {
        parts_.resize(kSignificantParts);
    }
    return valid_;
}

std::string Version::toString() const {
    if (*this == Version()) {
        return {};
    }
    std::string text = std::to_string(parts_[0]);
    for (std::size_t i = 1; i < kSignificantParts; ++i) {
        text.append(", ").append(std::to_string(parts_[i]));
    }
    return text;
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < kSignificantParts; ++i) {
        if (a.parts_[i] != b.parts_[i]) {
            return a.parts_[i] < b.parts_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& stream, const Version& version) {
    return stream << version.toString();
}

Version getFileVersion() {
    return Version("2025, 43, 2, 4");
}

Version getProductVersion() {
    return Version("43, 2, 4, 0");
}

std::string getExtraVersionString() {
    return "42.0.0.0";
}

}  // namespace vesk::util
