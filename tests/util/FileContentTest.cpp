#include <csignal>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/support/TempDirectory.h"
#include "util/platform/FileContent.h"

namespace vesk::util::platform {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, KeepsPermissionsAndLinks) {
    const test_support::TempDirectory directory;
    writeFile(directory / "file", "old");
    fs::permissions(directory / "file", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("file", directory / "link");

    replaceFile(directory / "link", "new");

    EXPECT_EQ(readFile(directory / "file"), "new");
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    EXPECT_EQ(fs::status(directory / "file").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFile, AWriteThatBreaksOffLeavesTheDirectoryAsItWas) {
    const test_support::TempDirectory directory;
    writeFile(directory / "file", "old");
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const rlimit small{.rlim_cur = 4, .rlim_max = original.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    EXPECT_THROW(replaceFile(directory / "file", "too long"), std::system_error);
    EXPECT_THROW(replaceFile(directory / "new", "too long"), std::system_error);

    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(readFile(directory / "file"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), {}), 1);
}

}  // namespace
}  // namespace vesk::util::platform
