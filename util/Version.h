#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util {

/// A version number such as "2025, 43, 2, 4". Only the first four parts are compared and written.
class Version {
public:
    Version() = default;
    Version(std::int16_t part1, std::int16_t part2, std::int16_t part3, std::int16_t part4);
    explicit Version(std::string_view text);

    /// Replaces the parts by the runs of digits in `text`, whatever separates them, and returns isValid(). A number
    /// above 32767 ends the reading; missing parts are 0.
    bool parse(std::string_view text);

    /// Whether the last parse found at least four numbers. False for a version that was never parsed.
    bool isValid() const { return valid_; }

    /// At least four parts; more when the parsed text had more.
    const std::vector<std::int16_t>& getParts() const { return parts_; }

    /// The setters keep the low 16 bits of `value` and leave isValid() as it is.
    void setPart1(int value) { parts_[0] = static_cast<std::int16_t>(value); }
    void setPart2(int value) { parts_[1] = static_cast<std::int16_t>(value); }
    void setPart3(int value) { parts_[2] = static_cast<std::int16_t>(value); }
    void setPart4(int value) { parts_[3] = static_cast<std::int16_t>(value); }

    /// The parts joined by ", "; the empty text when all four are 0.
    std::string toString() const;

    /// -1, 0 or 1 as `a` is lower than, equal to or higher than `b`.
    static int compare(const Version& a, const Version& b);

    friend bool operator==(const Version& a, const Version& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Version& a, const Version& b) { return compare(a, b) <=> 0; }

private:
    bool valid_ = false;
    std::vector<std::int16_t> parts_{0, 0, 0, 0};
};

std::ostream& operator<<(std::ostream& stream, const Version& version);

/// The three versions that the plugin reports to its host.
Version getFileVersion();
Version getProductVersion();
std::string getExtraVersionString();

}  // namespace vesk::util
