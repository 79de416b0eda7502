/*
 * Writes documents built in memory as PDF and has the poppler programs read them back, so the
 * layout is judged by another reader and not by the writer's own figures. Tests of wrapping and
 * characters compare the extracted text; tests of placement look up single words and compare their
 * pages and boxes in points. For that, texts are mostly numbered lines, which makes a word easy to
 * find and shows at once if a line is lost or printed twice. Documents that cannot be laid out are
 * checked by the message of the exception.
 */
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/api/print/PrintException.h"
#include "host/print/page/PdfWriter.h"
#include "tests/host/print/PdfReader.h"

namespace vesk::host::print {
namespace {

using host_test::expectTidy;
using host_test::readWords;
using host_test::runOnPdf;
using host_test::Word;
using testing::HasSubstr;

// A width of 0 gives the cell the room that the cells with a fixed width leave in the row.
Cell cell(std::string text, float width = 0, TextStyle style = {}) {
    return {.paragraphs = {{std::move(text), style}}, .width = width};
}

Row row(std::string text, bool keepWithNext = false) {
    return {.cells = {cell(std::move(text))}, .keepWithNext = keepWithNext};
}

/// The lines "<prefix>1" to "<prefix><count>".
std::string numberedLines(const std::string& prefix, int count) {
    std::string lines;
    for (int number = 1; number <= count; ++number) {
        // The last line ends with a break too, so that results can be joined and split again
        // without two lines running together.
        lines += prefix + std::to_string(number) + "\n";
    }
    return lines;
}

std::string readText(const Document& document) {
    // Without -nopgbrk a form feed would follow each page and spoil a comparison with the plain
    // lines.
    return runOnPdf(writePdf(document), "pdftotext -raw -nopgbrk in.pdf -");
}

// The text must be a single word, as poppler separates words at blanks. A word that occurs twice
// is reported and the first one answered; a missing one is reported and then ends the test,
// because at() throws.
Word find(const std::vector<Word>& words, const std::string& text) {
    EXPECT_EQ(std::ranges::count(words, text, &Word::text), 1) << text;
    return words.at(std::ranges::find(words, text, &Word::text) - words.begin());
}

TEST(PdfWriter, WritesAnA4PageWithTheTitleEvenWithoutABody) {
    // The title has characters beyond Latin-1, and a parenthesis and a backslash, which have a
    // meaning of their own in PDF strings. Its line break comes back as a blank. "tr" squeezes the
    // blanks with which pdfinfo aligns its columns.
    const std::string info = runOnPdf(writePdf({.title = "Ärger (€ Œ š –\r\n\\"}), "pdfinfo in.pdf | tr -s ' '");
    EXPECT_THAT(info, HasSubstr("Title: Ärger (€ Œ š – \\\n"));
    EXPECT_THAT(info, HasSubstr("Pages: 1\n"));
    EXPECT_THAT(info, HasSubstr("(A4)"));
}

// The soft hyphen is not among the characters, since it is left out in print. The breaks keep the
// lines short enough for the page; a line wrapped by the writer would not compare equal.
TEST(PdfWriter, PrintsEveryCharacterOfItsFonts) {
    const std::string characters =
        "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_\n`abcdefghijklmnopqrstuvwxyz{|}~\n"
        "¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß\n"
        "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿŒœŠšŸŽž€‚ƒ„…†‡ˆ‰‹‘’“”•–—˜™›\n";
    for (const bool bold : {false, true}) {
        EXPECT_EQ(readText({.body = {Row{{cell(characters, 0, {.bold = bold})}}}}), characters);
    }
}

TEST(PdfWriter, MarksWhatItCannotPrint) {
    using namespace std::string_literals;
    // The suffix s keeps what follows the NUL, where a plain literal would end. Tab and NUL become
    // blanks. A character outside the fonts gives one "?" however many bytes it has, and so does a
    // byte that is not valid UTF-8, even when the text ends in the middle of a character.
    EXPECT_EQ(readText({.body = {row("a\tb\0c Ж 😀 \xFF so\u00ADft \xC3"s)}}), "a b c ? ? ? soft ?\n");
}

// Blanks at a wrap vanish. A word of 22 digits starts on a new line, fills two and leaves "01",
// behind which "23" still fits. CR LF, CR and LF each count as one break. "§" stays with the
// number behind it and "%" with the one before it, even if the line breaks earlier for that.
TEST(PdfWriter, WrapsAtLineBreaksThenAtBlanksThenInsideWords) {
    // The cell holds ten digits.
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789", "0123456789\n"},
        {"012 345 6789 01", "012 345\n6789 01\n"},
        {"0123456789   01", "0123456789\n01\n"},
        {"01 0123456789012345678901 23", "01\n0123456789\n0123456789\n01 23\n"},
        {"0\r\n1\r2\n3", "0\n1\n2\n3\n"},
        {"0123456 § 24", "0123456\n§ 24\n"},
        {"012345 19 %", "012345\n19 %\n"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(readText({.body = {Row{{cell(text, 60, {.size = 10})}}}}), lines);
    }
}

TEST(PdfWriter, AlignsTextsInTheirCells) {
    // The first cell has three lines, the empty one included, and so sets the height in which the
    // others are placed.
    Row aligned{{cell("first\r\n\r\nthird", 100), cell("middle", 0, {.alignment = Alignment::Center}),
                 cell("1.500,00", 100, {.bold = true, .alignment = Alignment::Right})}};
    aligned.cells[1].style.verticalAlignment = VerticalAlignment::Middle;
    aligned.cells[2].style.verticalAlignment = VerticalAlignment::Bottom;
    const auto words = readWords(writePdf({.body = {aligned}}));

    const Word first = find(words, "first");
    const Word middle = find(words, "middle");
    const Word amount = find(words, "1.500,00");
    EXPECT_NEAR(amount.right - first.left, 496, 0.1);
    EXPECT_NEAR(middle.left - first.left, amount.right - middle.right, 0.1);
    // A line is 10.8 points high. One line in a height of three stands one line lower when
    // centered and two lines lower, at 21.6, when at the bottom.
    EXPECT_NEAR(middle.top - first.top, 10.8, 0.1);
    EXPECT_NEAR(amount.top - first.top, 21.6, 0.1);
    EXPECT_NEAR(amount.top, find(words, "third").top, 0.1);
}

// The gap and the blank row ahead of "one" are dropped. The three gaps before "two" add up to 1050
// points, more than a page, yet they cause a single page break, and what is left of them does not
// push "two" down.
TEST(PdfWriter, GapsAtTheEdgesOfAPageAndBlankRowsTakeNoRoom) {
    const auto words = readWords(writePdf(
        {.body = {Gap{50}, row(" \n"), row("one"), Gap{500}, Gap{500}, Gap{50}, row("two"), Gap{500}, Gap{500}}}));
    EXPECT_LT(find(words, "one").top, 50);
    EXPECT_EQ(find(words, "two").top, find(words, "one").top);
    EXPECT_EQ(find(words, "two").page, 2);
}

TEST(PdfWriter, AHeadingGoesWithItsRowWhichStaysWhole) {
    // Each page ends one line further down in its group.
    Document document;
    for (int filler = 64; filler <= 70; ++filler) {
        // The headings and the rows of three lines carry the number of their group, because find()
        // wants a word to be unique. The filler lines repeat between groups and are not looked up.
        const std::string name = std::to_string(filler);
        document.body.insert(document.body.end(), {row(numberedLines("filler", filler)), row("heading" + name, true),
                                                   Rule{}, row(numberedLines("row" + name + "_", 3))});
    }
    const auto words = readWords(writePdf(document));
    for (int filler = 64; filler <= 70; ++filler) {
        const std::string name = std::to_string(filler);
        // The third line stands for the whole row: if the row were split, or parted from its
        // heading at the rule between them, the pages would differ in one of the groups.
        EXPECT_EQ(find(words, "heading" + name).page, find(words, "row" + name + "_3").page) << name;
    }
}

// The header has as many lines as the number of its page, so the room for the body differs from
// page to page. The two cells of the tall row have different line heights and so break at
// different places.
TEST(PdfWriter, ARowTallerThanAPageRunsOnBetweenHeadersAndFooters) {
    const auto words = readWords(writePdf({
        .watermark = "Entwurf",
        .header = [](int page, int /*pageCount*/) { return Elements{row(numberedLines("header", page))}; },
        .footer = [](int page,
                     int pageCount) { return Elements{row(std::to_string(page) + "/" + std::to_string(pageCount))}; },
        .body = {row("before"), row("heading", true),
                 Row{{cell(numberedLines("a", 150)), cell(numberedLines("b", 50), 0, {.size = 14})}}, row("after")},
    }));
    expectTidy(words);
    for (const std::string& line : util::split(numberedLines("a", 150) + numberedLines("b", 50) + "heading", "\n")) {
        // Called for its check alone: each line has to be printed exactly once, also around the
        // page breaks.
        find(words, line);
    }
    // The tall row begins below "before" and its heading instead of moving to a page of its own.
    EXPECT_EQ(find(words, "a1").page, 1);
    EXPECT_GT(find(words, "after").top, find(words, "a150").top);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(find(words, std::to_string(page) + "/3").page, page);
    }
    EXPECT_EQ(std::ranges::count(words, "Entwurf", &Word::text), 3);
}

/// Adds a heading to the body and opens a section behind it, whose index it answers.
std::size_t openSection(Document& document, const std::string& title) {
    // Kept as an offset, since the insertion may invalidate iterators. The heading of the section
    // is a copy of the gap and the row; the section itself begins behind them. The caller has to
    // set its end once the content is added, and gets an index because a reference would not
    // survive the next section.
    const auto start = static_cast<std::ptrdiff_t>(document.body.size());
    document.body.insert(document.body.end(), {Gap{10}, row(title, true)});
    document.sections.push_back(
        {.begin = document.body.size(), .heading = Elements(document.body.begin() + start, document.body.end())});
    return document.sections.size() - 1;
}

// Eighty lines of 10.8 points make 864, more than the height of an A4 page, so the rows "a" and
// "b" each run on to a further page, as do the single rows "c" and "d" of 100 lines.
TEST(PdfWriter, APageOnWhichASectionGoesOnBeginsWithItsHeadings) {
    // The outer section holds rows of one line, the inner section and a row taller than a page; the last row is in
    // none of them.
    Document document{.header = [](int, int) { return Elements{row("header")}; }};
    const std::size_t outer = openSection(document, "outer");
    for (int number = 1; number <= 80; ++number) {
        document.body.push_back(row("a" + std::to_string(number)));
    }
    const std::size_t inner = openSection(document, "inner");
    for (int number = 1; number <= 80; ++number) {
        document.body.push_back(row("b" + std::to_string(number)));
    }
    document.sections[inner].end = document.body.size();
    document.body.push_back(row(numberedLines("c", 100)));
    document.sections[outer].end = document.body.size();
    document.body.push_back(row(numberedLines("d", 100)));

    std::vector<Word> words = readWords(writePdf(document));
    // Brings the words of each page into order from top to bottom; words at the same height keep
    // the order in which they were read.
    std::ranges::stable_sort(words, {}, [](const Word& word) { return std::pair(word.page, word.top); });
    // The words of each page up to its first row of content.
    std::map<int, std::vector<std::string>> beginnings;
    for (const Word& word : words) {
        std::vector<std::string>& beginning = beginnings[word.page];
        // Words of the header and the headings end in a letter, those of the content in a digit.
        // So collecting stops after the first word of content, as in "header", "outer", "a1", and
        // that word is the last of the list.
        if (beginning.empty() || !std::isdigit(static_cast<unsigned char>(beginning.back().back()))) {
            beginning.push_back(word.text);
        }
    }
    const std::map<char, std::vector<std::string>> headings = {
        {'a', {"header", "outer"}}, {'b', {"header", "outer", "inner"}}, {'c', {"header", "outer"}}, {'d', {"header"}}};
    std::set<char> continued;
    for (const auto& [page, beginning] : beginnings) {
        const char content = beginning.back().front();
        EXPECT_EQ(std::vector(beginning.begin(), beginning.end() - 1), headings.at(content)) << page;
        if (page > 1) {
            continued.insert(content);
        }
    }
    // Makes sure that each of the four kinds of content did begin a later page, without which the
    // comparison above would prove nothing for it.
    EXPECT_THAT(continued, testing::ElementsAre('a', 'b', 'c', 'd'));
}

// "second" no longer fits below the heading and "first" on page 1. On page 2 the repeated heading
// would make 35 + 40 = 75 lines, too many for the page, so it is left out and the row stays whole.
// "third" then needs a page of its own, again without the heading.
TEST(PdfWriter, AHeadingIsNotRepeatedWhereItWouldSplitTheRowBelowIt) {
    Document document{.body = {row(numberedLines("heading", 35), true)}};
    document.sections.push_back({.begin = 1, .heading = document.body});
    document.body.insert(document.body.end(),
                         {row("first"), row(numberedLines("second", 40)), row(numberedLines("third", 40))});
    document.sections[0].end = document.body.size();

    const auto words = readWords(writePdf(document));
    EXPECT_EQ(std::ranges::count(words, "heading1", &Word::text), 1);
    EXPECT_EQ(find(words, "second1").page, 2);
    EXPECT_EQ(find(words, "second40").page, 2);
    EXPECT_EQ(find(words, "third1").page, 3);
    EXPECT_EQ(find(words, "third40").page, 3);
}

// Twenty words in a row are too long at full size; shrunk, they must stay in the printable area
// and apart from each other.
TEST(PdfWriter, ALongWatermarkShrinksToThePage) {
    expectTidy(readWords(writePdf({.watermark = numberedLines("Entwurf", 20), .body = {row("text")}})));
}

TEST(PdfWriter, RefusesWhatCannotBeLaidOut) {
    const auto gaps = [](float height) { return [height](int, int) { return Elements{Gap{500}, Gap{height}}; }; };
    // Lets the page count never settle: on one page the header leaves no room for all of the 40
    // lines, but as soon as there are two pages it has no height and one page is enough.
    const PageMargin tallOnASinglePage = [](int, int pageCount) { return Elements{Gap{pageCount == 1 ? 500.F : 0}}; };
    // Two cells of 300 points exceed the 595 of an A4 page, and one of 500 leaves too little for a
    // neighbour without a width. A cell of 8 points cannot take even one "W". The last case shows
    // that an exception from a footer function reaches the caller with its own message.
    const std::pair<Document, std::string> cases[] = {
        {{.body = {Row{{cell("a", 300), cell("b", 300)}}}}, "breiter als die Seite"},
        {{.body = {Row{{cell("a", 500), cell("b")}}}}, "breiter als die Seite"},
        {{.body = {Row{{cell("W", 8)}}}}, "zu schmal"},
        {{.header = gaps(500)}, "keinen Platz auf der Seite"},
        {{.footer = gaps(260), .body = {row("a")}}, "keinen Platz für eine Zeile"},
        {{.header = tallOnASinglePage, .body = {row(numberedLines("a", 40))}}, "Seitenzahl"},
        {{.body = {Row{{cell(std::string(9000, 'W'), 80, {.size = 72})}}}}, "mehr als 1000 Seiten"},
        {{.body = {row("a" + std::string(1'000'000, '\n') + "b")}}, "zu viele Textzeilen"},
        {{.watermark = std::string(500, 'W')}, "Wasserzeichen"},
        {{.footer = [](int, int) -> Elements { throw print2::PrintException("own error"); }}, "own error"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&refused] { writePdf(refused.first); },
                    testing::ThrowsMessage<print2::PrintException>(HasSubstr(refused.second)));
    }
}

}  // namespace
}  // namespace vesk::host::print
