#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util {

/// A file-system path as a plain value, written with backslashes on every system: each '/' that enters is stored as a
/// backslash. The backslash and ':' separate its parts. The text is in the code page of the system's file functions;
/// hand it to the system through `platform::toNativePath(path.native())`.
class FilePath {
public:
    enum class SpecialPath { TempDirectory = 0, CurrentDirectory = 1 };

    enum class RootKind {
        Device = 0,   ///< `\\?\C:\x`, `\\.\pipe`
        Network = 1,  ///< `\\server\share`
        Drive = 2,    ///< `C:\x`
        None = 3,     ///< `a\b`, `\x`, `C:x`
    };

    FilePath() = default;

    /// Texts convert implicitly, so they can be assigned, appended and joined. A null `text` counts as empty.
    FilePath(std::string text);
    FilePath(const char* text);

    /// Throws `VeskException` when the system does not name the directory.
    explicit FilePath(SpecialPath path);

    FilePath(const FilePath&) = default;
    FilePath& operator=(const FilePath&) = default;

    /// A path that was moved from is empty.
    FilePath(FilePath&& other) noexcept;
    FilePath& operator=(FilePath&& other) noexcept;

    FilePath& assign(std::string text);
    void normalizeSeparators();

    const std::string& string() const noexcept { return text_; }
    const std::string& native() const noexcept { return text_; }
    const char* c_str() const noexcept { return text_.c_str(); }

    /// Appends without a separator.
    FilePath& operator+=(const FilePath& other);
    FilePath& operator+=(char character);

    /// Appends behind a backslash, unless a side is empty or already has one at the joint.
    FilePath& operator/=(const FilePath& other);

    /// Compares byte by byte; the '/' of a text operand is not a backslash.
    bool operator==(const FilePath&) const = default;
    bool operator==(const std::string& text) const { return text_ == text; }
    bool operator==(const char* text) const { return text_ == (text != nullptr ? text : ""); }

    /// `C:\dir\file.tar.gz` gives `C:\dir`, `file.tar` and `.gz`. A root keeps its separator; any other trailing
    /// backslash gives the base name ".".
    void split(FilePath& directory, FilePath& baseName, FilePath& extension) const;

    FilePath fileName() const;
    FilePath stem() const;

    /// With its dot. All of `.profile` is extension; "." and ".." have none.
    FilePath extension() const;

    FilePath parentPath() const;

    /// Cuts at the last separator, but keeps a root (`C:\`, `\`, `\\server\share\`) whole.
    FilePath& removeFileName();

    /// The dot of `newExtension` is optional; an empty text removes the extension.
    FilePath& replaceExtension(std::string_view newExtension);

    FilePath& removeTrailingSeparator();

    RootKind rootKind() const;
    bool isAbsolute() const { return rootKind() != RootKind::None; }

    /// Resolved against the current directory, without "." and ".."; the entry need not exist. Throws `VeskException`.
    FilePath canonical() const;

    /// The canonical path for wide file functions: NUL-terminated and, unless it begins with two backslashes, behind
    /// the long-path prefix `\\?\`. Throws `VeskException`.
    std::vector<char16_t> toUtf16() const;

private:
    std::string text_;
};

FilePath operator+(FilePath left, const FilePath& right);
FilePath operator+(FilePath left, char right);
FilePath operator/(FilePath left, const FilePath& right);
std::ostream& operator<<(std::ostream& stream, const FilePath& path);

/// A NUL-terminated text in the code page of the file functions; null gives the empty text. Throws `VeskException`
/// for a character that the code page lacks.
std::string fromUtf16(const char16_t* text);

}  // namespace vesk::util
