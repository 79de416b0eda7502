#include "util/FilePath.h"

#include <algorithm>
#include <ostream>
#include <system_error>
#include <utility>

#include "util/FileSystem.h"
#include "util/ResultCode.h"
#include "util/VeskException.h"
#include "util/platform/CodePage.h"
#include "util/platform/Files.h"
#include "util/text/StringUtils.h"

namespace vesk::util {
namespace {

using exception::VeskException;

constexpr char kSeparator = '\\';
constexpr std::string_view kSeparators = "\\:";
constexpr std::string_view kDriveSuffix = ":\\";
constexpr std::string_view kNetworkPrefix = R"(\\)";
constexpr std::string_view kLongPathPrefix = R"(\\?\)";
constexpr std::size_t kShortestShare = std::string_view(R"(\\a\b)").size();
constexpr std::size_t kNone = std::string_view::npos;

std::size_t fileNameStart(std::string_view text) {
    const std::size_t separator = text.find_last_of(kSeparators);
    return separator == kNone ? 0 : separator + 1;
}

/// The length of the text when there is no extension.
std::size_t extensionStart(std::string_view text) {
    const std::size_t nameStart = fileNameStart(text);
    const std::string_view name = text.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    return dot == kNone || name == "." || name == ".." ? text.size() : nameStart + dot;
}

/// The index of the last character of "C:" or "C:\"; 0 without a drive.
std::size_t driveMark(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == kNone) {
        return 0;
    }
    return text.substr(colon).starts_with(kDriveSuffix) ? colon + 1 : colon;
}

/// The index of the root's last character, or kNone.
std::size_t rootEnd(std::string_view text) {
    if (text.size() >= kShortestShare && text.starts_with(kNetworkPrefix)) {
        const std::size_t serverEnd = text.find(kSeparator, kNetworkPrefix.size());
        return serverEnd == kNone ? kNone : std::min(text.find(kSeparator, serverEnd + 1), text.size() - 1);
    }
    if (!text.empty() && text.substr(1).starts_with(kDriveSuffix)) {
        return 2;
    }
    return text.starts_with(kSeparator) ? 0 : kNone;
}

struct Parts {
    std::string directory;
    std::string baseName;
    std::string extension;
};

Parts decompose(const std::string& text) {
    const std::size_t nameStart = fileNameStart(text);
    const std::size_t nameEnd = extensionStart(text);
    const bool nameFollowsRoot = nameStart <= driveMark(text) + 1;
    Parts parts{.directory = text.substr(0, nameFollowsRoot ? nameStart : nameStart - 1),
                .baseName = text.substr(nameStart, nameEnd - nameStart),
                .extension = text.substr(nameEnd)};
    if (text.ends_with(kSeparator) && !parts.directory.ends_with(kSeparator)) {
        parts.baseName = ".";
    }
    return parts;
}

}  // namespace

FilePath::FilePath(std::string text) : text_(std::move(text)) {
    normalizeSeparators();
}

FilePath::FilePath(const char* text) : FilePath(std::string(text != nullptr ? text : "")) {}

FilePath::FilePath(SpecialPath path) {
    if (path == SpecialPath::TempDirectory) {
        *this = getTempDirectory();
    } else if (path == SpecialPath::CurrentDirectory) {
        *this = getCurrentDirectory();
    }
}

FilePath::FilePath(FilePath&& other) noexcept : text_(std::exchange(other.text_, {})) {}

FilePath& FilePath::operator=(FilePath&& other) noexcept {
    text_ = std::exchange(other.text_, {});
    return *this;
}

FilePath& FilePath::assign(std::string text) {
    return *this = FilePath(std::move(text));
}

void FilePath::normalizeSeparators() {
    std::ranges::replace(text_, '/', kSeparator);
}

FilePath& FilePath::operator+=(const FilePath& other) {
    text_ += other.text_;
    return *this;
}

FilePath& FilePath::operator+=(char character) {
    return *this += std::string(1, character);
}

FilePath& FilePath::operator/=(const FilePath& other) {
    const bool needsSeparator =
        !text_.empty() && !other.text_.empty() && !text_.ends_with(kSeparator) && !other.text_.starts_with(kSeparator);
    // In one step, because `other` may be this path.
    text_ += needsSeparator ? kSeparator + other.text_ : other.text_;
    return *this;
}

void FilePath::split(FilePath& directory, FilePath& baseName, FilePath& extension) const {
    Parts parts = decompose(text_);
    directory.text_ = std::move(parts.directory);
    baseName.text_ = std::move(parts.baseName);
    extension.text_ = std::move(parts.extension);
}

FilePath FilePath::fileName() const {
    const Parts parts = decompose(text_);
    return parts.baseName + parts.extension;
}

FilePath FilePath::stem() const {
    return decompose(text_).baseName;
}

FilePath FilePath::extension() const {
    return decompose(text_).extension;
}

FilePath FilePath::parentPath() const {
    FilePath parent = *this;
    parent.removeFileName();
    return parent;
}

FilePath& FilePath::removeFileName() {
    // A trailing separator is followed by an empty name, which counts like ".".
    if (text_.ends_with(kSeparator)) {
        text_ += '.';
    }
    const std::size_t separator = text_.find_last_of(kSeparators);
    if (separator == kNone) {
        text_.clear();
        return *this;
    }
    const std::size_t root = rootEnd(text_);
    text_.resize(root != kNone && separator <= root ? root + 1 : separator);
    return *this;
}

FilePath& FilePath::replaceExtension(std::string_view newExtension) {
    std::string text = text_.substr(0, extensionStart(text_));
    if (!newExtension.empty() && !newExtension.starts_with('.')) {
        text += '.';
    }
    text += newExtension;
    return assign(std::move(text));
}

FilePath& FilePath::removeTrailingSeparator() {
    if (text_.ends_with(kSeparator)) {
        text_.pop_back();
    }
    return *this;
}

FilePath::RootKind FilePath::rootKind() const {
    if (text_.size() < 3) {
        return RootKind::None;
    }
    if (text_.starts_with(kNetworkPrefix)) {
        return text_[2] == '?' || text_[2] == '.' ? RootKind::Device : RootKind::Network;
    }
    const bool hasDriveLetter = isAsciiLetter(static_cast<unsigned char>(text_[0]));
    return hasDriveLetter && text_[1] == ':' && text_[2] == kSeparator ? RootKind::Drive : RootKind::None;
}

FilePath FilePath::canonical() const {
    if (text_.empty()) {
        return getCurrentDirectory();
    }
    try {
        return platform::fullPath(platform::toNativePath(text_));
    } catch (const std::system_error&) {
        throw VeskException(
            VESK_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
            "Der Dateipfad von \"" + platform::toNativePath(text_) + "\" konnte nicht kanonisiert werden");
    }
}

std::vector<char16_t> FilePath::toUtf16() const {
    std::string text = canonical().text_;
    if (!text.starts_with(kNetworkPrefix)) {
        text.insert(0, kLongPathPrefix);
    }
    try {
        const std::u16string wide = platform::fromFileCodePage(text);
        return {wide.c_str(), wide.c_str() + wide.size() + 1};
    } catch (const std::system_error& error) {
        throw VeskException("Fehler bei der Pfadkonvertierung von " + platform::toNativePath(text_) +
                            " nach UTF-16, Systemfehlercode " + std::to_string(error.code().value()));
    }
}

FilePath operator+(FilePath left, const FilePath& right) {
    left += right;
    return left;
}

FilePath operator+(FilePath left, char right) {
    left += right;
    return left;
}

FilePath operator/(FilePath left, const FilePath& right) {
    left /= right;
    return left;
}

std::ostream& operator<<(std::ostream& stream, const FilePath& path) {
    return stream << path.string();
}

std::string fromUtf16(const char16_t* text) {
    if (text == nullptr) {
        return {};
    }
    try {
        platform::FileCodePageText converted = platform::toFileCodePage(text);
        if (converted.hasReplacements) {
            throw VeskException(VESK_GLOBAL_DATEI_NICHT_GEFUNDEN,
                                "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
        }
        return std::move(converted.text);
    } catch (const std::system_error& error) {
        throw VeskException("Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding" +
                            std::to_string(error.code().value()));
    }
}

}  // namespace vesk::util
