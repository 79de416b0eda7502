#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"
#include "util/platform/FileContent.h"
#include "util/text/StringUtils.h"

namespace host_test {

/// A word of a PDF with its box, in points from the top left corner of its page.
struct Word {
    std::string text;
    /// From 1.
    int page;
    double left;
    double top;
    double right;
    double bottom;
};

/// What a poppler program, which finds the PDF as "in.pdf", prints. It must have no complaint.
inline std::string runOnPdf(const std::string& pdf, const std::string& command) {
    namespace platform = vesk::util::platform;
    const test_support::TempDirectory directory;
    platform::writeFile(directory / "in.pdf", pdf);
    EXPECT_EQ(std::system(("cd '" + directory.path() + "' && " + command + " >stdout 2>stderr").c_str()), 0);
    EXPECT_EQ(platform::readFile(directory / "stderr"), "");
    return platform::readFile(directory / "stdout");
}

/// The text of a PDF file in the order in which it was drawn, with a blank in place of each line break.
inline std::string pdfText(const std::string& path) {
    return vesk::util::replaceAll(runOnPdf(vesk::util::platform::readFile(path), "pdftotext -raw in.pdf -"), "\n", " ");
}

/// Page by page.
inline std::vector<Word> readWords(const std::string& pdf) {
    constexpr const char* kWordLevel = "5";
    std::vector<Word> words;
    for (const std::string& line : vesk::util::split(runOnPdf(pdf, "pdftotext -tsv in.pdf -"), "\n")) {
        const std::vector<std::string> columns = vesk::util::split(line, "\t");
        if (columns.size() == 12 && columns[0] == kWordLevel) {
            const double left = std::stod(columns[6]);
            const double top = std::stod(columns[7]);
            words.push_back({columns[11], std::stoi(columns[1]), left, top, left + std::stod(columns[8]),
                             top + std::stod(columns[9])});
        }
    }
    return words;
}

/// No word leaves the area that a printer reaches, and none touches another.
inline void expectTidy(const std::vector<Word>& words) {
    EXPECT_FALSE(words.empty());
    for (auto word = words.begin(); word != words.end(); ++word) {
        EXPECT_TRUE(word->left > 20 && word->right < 560 && word->top > 20 && word->bottom < 815) << word->text;
        for (auto other = word + 1; other != words.end() && other->page == word->page; ++other) {
            if (word->left < other->right && other->left < word->right && word->top < other->bottom &&
                other->top < word->bottom) {
                ADD_FAILURE() << word->text << " overlaps " << other->text;
            }
        }
    }
}

}  // namespace host_test
