#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "util/FileSystem.h"
#include "util/VeskException.h"
#include "util/platform/Process.h"

namespace vesk::util {
namespace {

TEST(FileSystem, TellsFilesDirectoriesAndMissingEntriesApart) {
    const FilePath file = getExecutablePath();
    const FilePath directory = file.parentPath();
    EXPECT_EQ(getFileType(file), FileType::File);
    EXPECT_EQ(getFileType(directory), FileType::Directory);
    EXPECT_EQ(getFileType(directory + std::string(300, '/') + file.fileName()), FileType::File);
    for (const FilePath& path :
         {FilePath(), directory / "no/such", file / "below", directory / std::string(300, 'x')}) {
        EXPECT_FALSE(fileExists(path)) << path;
    }
}

TEST(FileSystem, AnEntryThatCannotBeExaminedIsNotJustMissing) {
    const FilePath loop = getTempDirectory() / ("vesk-loop-" + std::to_string(platform::processId()));
    const std::string nativePath = platform::toNativePath(loop.native());
    std::filesystem::create_symlink(nativePath, nativePath);
    try {
        getFileType(loop);
        ADD_FAILURE() << "no exception";
    } catch (const exception::VeskException& error) {
        EXPECT_EQ(error.getCode(), 610001053);
        EXPECT_EQ(error.getMessage(), "Die Dateiattribute von " + nativePath +
                                          " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP));
    }
    std::filesystem::remove(nativePath);
}

TEST(FileSystem, NamesTheSpecialDirectories) {
    EXPECT_EQ(FilePath(FilePath::SpecialPath::CurrentDirectory), FilePath(std::filesystem::current_path().string()));
    const FilePath temp(FilePath::SpecialPath::TempDirectory);
    EXPECT_EQ(getFileType(temp), FileType::Directory);
    EXPECT_TRUE(temp.string().ends_with('\\'));
}

TEST(FileSystem, FindsTheModuleOfAnAddress) {
    EXPECT_EQ(getModulePath(nullptr), getExecutablePath());
    EXPECT_EQ(getModuleDirectory(nullptr), getExecutablePath().parentPath());
    EXPECT_TRUE(getModulePath(stdout).fileName().string().starts_with("libc."));

    const char onTheStack = 0;
    EXPECT_EQ(getModulePath(&onTheStack), "");
}

}  // namespace
}  // namespace vesk::util
