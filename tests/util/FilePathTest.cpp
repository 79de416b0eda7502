#include <filesystem>
#include <utility>

#include <gmock/gmock.h>

#include "util/FilePath.h"
#include "util/VeskException.h"

namespace vesk::util {
namespace {

using exception::VeskException;
using testing::AllOf;
using testing::HasSubstr;
using testing::Property;
using testing::Throws;

auto failsWith(int code, const std::string& text) {
    return Throws<VeskException>(
        AllOf(Property(&VeskException::getCode, code), Property(&VeskException::getMessage, HasSubstr(text))));
}

TEST(FilePath, StoresBackslashesButComparesTextsAsGiven) {
    FilePath path("C:/dir");
    path += '/';
    path += std::string("a/b");
    EXPECT_EQ(path + "/c" + '/', R"(C:\dir\a\b\c\)");
    EXPECT_NE(path, "C:/dir/a/b");
    EXPECT_NE(path, std::string("C:/dir/a/b"));
    EXPECT_NE(path, FilePath("c:/dir/a/b"));
    EXPECT_EQ(path.assign("x/y/").removeTrailingSeparator().removeTrailingSeparator(), R"(x\y)");
    EXPECT_EQ(FilePath(static_cast<const char*>(nullptr)), "");
}

TEST(FilePath, JoinsWithOneSeparator) {
    EXPECT_EQ(FilePath("out") / "a.pdf", R"(out\a.pdf)");
    EXPECT_EQ(FilePath("out/") / "a.pdf", R"(out\a.pdf)");
    EXPECT_EQ(FilePath("out") / "/a.pdf", R"(out\a.pdf)");
    EXPECT_EQ(FilePath() / "a.pdf", "a.pdf");
    EXPECT_EQ(FilePath("out") / "", "out");

    FilePath path("a");
    EXPECT_EQ(path /= path, R"(a\a)");
}

TEST(FilePath, SplitsIntoDirectoryBaseNameAndExtension) {
    const struct {
        FilePath path, directory, baseName, extension;
    } cases[] = {
        {"C:/dir/file.tar.gz", "C:/dir", "file.tar", ".gz"},
        {"C:/file", "C:/", "file", ""},
        {"C:file", "C:", "file", ""},
        {"/file", "/", "file", ""},
        {"/a.b/file", "/a.b", "file", ""},
        {"a/b.pdf", "a", "b", ".pdf"},
        {"dir/", "dir", ".", ""},
        {"C:/", "C:/", "", ""},
        {"C:/dir/..", "C:/dir", "..", ""},
        {".profile", "", "", ".profile"},
        {"a.b.", "", "a.b", "."},
        {"", "", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        FilePath directory("old"), baseName("old"), extension("old");
        expected.path.split(directory, baseName, extension);
        EXPECT_EQ(directory, expected.directory);
        EXPECT_EQ(baseName, expected.baseName);
        EXPECT_EQ(extension, expected.extension);
        EXPECT_EQ(expected.path.stem(), expected.baseName);
        EXPECT_EQ(expected.path.extension(), expected.extension);
        EXPECT_EQ(expected.path.fileName(), expected.baseName + expected.extension);
    }
}

TEST(FilePath, TheParentKeepsTheRoot) {
    const std::pair<FilePath, FilePath> cases[] = {
        {"C:/dir/file", "C:/dir"},
        {"C:/dir/", "C:/dir"},
        {"C:/file", "C:/"},
        {"/file", "/"},
        {"/", "/"},
        {"//server/share/a/b", "//server/share/a"},
        {"//server/share/a", "//server/share/"},
        {"//server/share", "//server/share"},
        {"file", ""},
        {"", ""},
    };
    for (const auto& [path, parent] : cases) {
        EXPECT_EQ(path.parentPath(), parent) << path;
    }
}

TEST(FilePath, ReplacesOnlyTheExtensionOfTheFileName) {
    EXPECT_EQ(FilePath("a.b/file").replaceExtension("txt"), R"(a.b\file.txt)");
    EXPECT_EQ(FilePath("file.pdf").replaceExtension(".xml"), "file.xml");
    EXPECT_EQ(FilePath("file.pdf").replaceExtension(""), "file");
    EXPECT_EQ(FilePath("..").replaceExtension("x/y"), R"(...x\y)");
}

TEST(FilePath, TellsTheKindOfItsRoot) {
    using enum FilePath::RootKind;
    const std::pair<FilePath, FilePath::RootKind> cases[] = {
        {"//?/C:/x", Device}, {"//./pipe", Device}, {"//server/s", Network}, {"d:/", Drive}, {"C:", None},
        {"C:x", None},        {"1:/x", None},       {"/x/y", None},          {"//", None},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(path.rootKind(), kind) << path;
        EXPECT_EQ(path.isAbsolute(), kind != None) << path;
    }
}

TEST(FilePath, BecomesCanonicalWithoutHavingToExist) {
    const FilePath current(std::filesystem::current_path().string());
    EXPECT_EQ(FilePath().canonical(), current);
    EXPECT_EQ(FilePath("no/./such/../file").canonical(), current / "no/file");
    EXPECT_EQ(FilePath("/no/such/..").canonical(), R"(\no)");
    EXPECT_EQ(FilePath("/no//such/").canonical(), R"(\no\such\)");
    EXPECT_THAT([] { FilePath("/a/" + std::string(40'000, 'x')).canonical(); },
                failsWith(610001053, "Der Dateipfad von \"/a/xxx"));
    EXPECT_THAT([] { FilePath("/a/" + std::string(40'000, 'x')).canonical(); },
                failsWith(610001053, "x\" konnte nicht kanonisiert werden"));
}

TEST(FilePath, ConvertsToAndFromUtf16) {
    EXPECT_THAT(FilePath("/ä😀").toUtf16(), testing::ElementsAreArray(uR"(\\?\\ä😀)"));
    EXPECT_THAT(FilePath("//server/s").toUtf16(), testing::ElementsAreArray(uR"(\\server\s)"));
    EXPECT_THAT([] { FilePath("/a/\xe4").toUtf16(); },
                failsWith(610001001, "Fehler bei der Pfadkonvertierung von /a/\xe4 nach UTF-16, Systemfehlercode "));

    EXPECT_EQ(fromUtf16(u"ä/😀"), "ä/😀");
    EXPECT_EQ(fromUtf16(nullptr), "");
    EXPECT_THAT([] { fromUtf16(u"\xd800z"); }, failsWith(610001014, "Unicode-Pfad enthaelt Zeichen"));
}

}  // namespace
}  // namespace vesk::util
