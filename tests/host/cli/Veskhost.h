/*
 * Runs shell commands against the built program and captures the results for the command-line
 * tests. shell() writes the input to a file, runs the command in the fixture's directory with all
 * three standard streams redirected to files there, and returns an Outcome that expectClean and
 * expectFailure judge.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/support/TempDirectory.h"
#include "util/platform/FileContent.h"
#include "util/text/StringUtils.h"

namespace host_test {

struct Outcome {
    // The exit status of the shell, or -1 if it did not exit normally.
    int status;
    std::string out;
    std::string err;

    /// The columns of each line of standard output.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : vesk::util::split(out, "\n")) {
            if (!line.empty()) {
                rows.push_back(vesk::util::split(line, "\t"));
            }
        }
        return rows;
    }
};

/// Runs the built program in an empty directory.
class Veskhost : public testing::Test {
protected:
    /// In `command`, "veskhost" is the built program.
    Outcome shell(const std::string& command, const std::string& input = "") {
        namespace platform = vesk::util::platform;
        platform::writeFile(directory_ / "stdin", input);
        // The braces make the redirections cover a compound command as a whole. PROGRAM_DIR comes
        // first in PATH so that the built program is found before an installed one. The
        // directory's path must not contain a single quote.
        const std::string line = "cd '" + directory_.path() + "' && PATH='" PROGRAM_DIR "':\"$PATH\" && { " + command +
                                 "; } <stdin >stdout 2>stderr";
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::readFile(directory_ / "stdout"),
                platform::readFile(directory_ / "stderr")};
    }

    Outcome check(const std::string& envelope, const std::string& options = "") {
        return shell("veskhost check " + options + " -", envelope);
    }

    static void expectClean(const Outcome& outcome) {
        // The comparison is exact, so a hint in front of the result fails as well.
        EXPECT_EQ(outcome.out, "result\t0\tVESK_OK\n");
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.status, 0);
    }

    static void expectFailure(const Outcome& outcome, const std::string& reason) {
        EXPECT_EQ(outcome.status, 2) << reason;
        EXPECT_THAT(outcome.err, testing::HasSubstr(reason));
    }

    test_support::TempDirectory directory_;
};

}  // namespace host_test
