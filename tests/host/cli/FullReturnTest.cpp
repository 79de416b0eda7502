/*
 * Fills a return to the brim, prints it to PDF through the program and reads the words and the
 * text back to check the layout. envelope() sets its payload into the frame of the example return
 * and calls amounts(), which records in printedAmounts_ how each amount must look on paper. The
 * first test looks these texts up in the PDF, so envelope() has to run before the loop over that
 * map. The second test prints the same return and examines the pages after the first.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/Envelopes.h"
#include "tests/host/cli/Veskhost.h"
#include "tests/host/print/PdfReader.h"

namespace host_test {
namespace {

// A Kennzahl belongs in just one of the two lists, otherwise its element would occur twice and the
// later expected text would replace the earlier. Each needs two digits, because amounts() appends
// it as the last two digits of the value.
constexpr int kWholeEuros[] = {21, 35, 41, 42, 43, 44, 45, 46, 48, 49, 50, 60, 73,
                               76, 77, 81, 84, 86, 87, 89, 90, 91, 93, 94, 95};
constexpr int kEurosAndCents[] = {36, 37, 39, 47, 59, 61, 62, 63, 64, 65, 66, 67, 69, 74, 80, 83, 85, 96, 98};

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

/// Each text has its greatest length and is one word of the widest letter.
std::string widestTexts(const std::vector<std::pair<std::string, int>>& fields) {
    std::string elements;
    for (const auto& [name, length] : fields) {
        elements += element(name, std::string(length, 'W'));
    }
    return elements;
}

/// A return in which everything is filled. Each amount has its greatest length and ends in its Kennzahl.
class FullReturn : public Veskhost {
protected:
    // Fills printedAmounts_ as a side effect. As the Kennzahl ends each amount, all expected texts
    // differ and can be told apart in the PDF.
    std::string amounts() {
        const auto sign = [](int kennzahl) { return kennzahl == 37 || kennzahl == 39 || kennzahl == 50 ? "" : "-"; };
        std::string elements;
        const auto add = [&](int kennzahl, const char* value, const char* printed) {
            const std::string number = std::to_string(kennzahl);
            // The parentheses make a std::string first, since the sign and the value are both
            // plain character pointers. For 21 the element holds -9999999999921 and the print must
            // read -9.999.999.999.921.
            elements += element("Kz" + number, sign(kennzahl) + (value + number));
            printedAmounts_[number] = sign(kennzahl) + (printed + number);
        };
        for (const int kennzahl : kWholeEuros) {
            add(kennzahl, "99999999999", "9.999.999.999.9");
        }
        for (const int kennzahl : kEurosAndCents) {
            add(kennzahl, "99999999999.", "99.999.999.999,");
        }
        return elements;
    }

    std::string envelope() {
        // Adviser and entrepreneur share this party. Its lengths add up to 345, a sum the first
        // test relies on, so a changed length has to be changed there too.
        const std::string party = widestTexts({{"Bezeichnung", 50},
                                               {"Name", 60},
                                               {"Vorname", 30},
                                               {"Str", 33},
                                               {"HNrZusatz", 15},
                                               {"Ort", 34},
                                               {"AuslandsPLZ", 13},
                                               {"Land", 20},
                                               {"Telefon", 20},
                                               {"Email", 70}}) +
                                  element("Hausnummer", "999999999");
        const std::string voranmeldung =
            "<Jahr>2024</Jahr><Zeitraum>44</Zeitraum><Steuernummer>9181081508155</Steuernummer><Kz09>12345</Kz09>"
            "<Kz10>1</Kz10><Kz22>1</Kz22><Kz23>1</Kz23><Kz26>1</Kz26><Kz29>1</Kz29>" +
            element("Kz23_Begruendung", std::string(180, 'M')) + amounts();
        const std::string payload =
            element("DatenLieferant",
                    widestTexts(
                        {{"Name", 45}, {"Strasse", 30}, {"PLZ", 12}, {"Ort", 30}, {"Telefon", 20}, {"Email", 70}})) +
            element("Steuerfall",
                    element("Berater", party) + element("Mandant", widestTexts({{"Name", 60}, {"Vorname", 30}})) +
                        element("Unternehmer", party) + element("Umsatzsteuervoranmeldung", voranmeldung));
        const std::string frame = example("voranmeldung");
        // Keeps the example up to the supplier and from the closing tag on, and replaces what lies
        // between. Both markers must occur in the example: without the first the whole frame would
        // stay in front, and without the second substr would throw.
        return frame.substr(0, frame.find("<DatenLieferant>")) + payload +
               frame.substr(frame.find("</Anmeldungssteuern>"));
    }

    /// By Kennzahl.
    std::map<std::string, std::string> printedAmounts_;
};

TEST_F(FullReturn, ShowsEveryValueWithNothingOverlappingOrClipped) {
    const Outcome outcome = shell("veskhost print --errors-only --pdf full.pdf -", envelope());
    expectClean(outcome);
    const std::vector<Word> words = readWords(vesk::util::platform::readFile(directory_ / "full.pdf"));
    expectTidy(words);

    for (const auto& printed : printedAmounts_) {
        const auto amount = std::ranges::find(words, printed.second, &Word::text);
        // This has to end the test when the amount is missing, because the check below
        // dereferences the iterator.
        ASSERT_NE(amount, words.end()) << printed.second;
        EXPECT_TRUE(std::ranges::any_of(words,
                                        [&](const Word& word) {
                                            return word.text == printed.first && word.page == amount->page &&
                                                   std::abs(word.top - amount->top) < 2;
                                        }))
            << printed.second << " is not beside its Kennzahl";
    }
    // Only words made up wholly of the letter count, so a W in a printed label does not disturb
    // the sum. A text broken over several lines still counts in full, while a clipped one lowers
    // the total.
    const auto countLetters = [&words](char letter) {
        std::size_t count = 0;
        for (const Word& word : words) {
            count += word.text.find_first_not_of(letter) == std::string::npos ? word.text.size() : 0;
        }
        return count;
    };
    // The supplier's lengths give 45 + 30 + 12 + 30 + 20 + 70 = 207 and the client's 60 + 30 = 90.
    EXPECT_EQ(countLetters('W'), 207U + 90U + 2 * 345U) << "data supplier, client, adviser and entrepreneur";
    EXPECT_EQ(countLetters('M'), 180U);
    // One for each of the five fields that envelope() sets to 1.
    EXPECT_EQ(std::ranges::count(words, "Ja)", &Word::text), 5);
}

TEST_F(FullReturn, EveryPageOnWhichASectionGoesOnRepeatsTheTitlesOfItsColumns) {
    expectClean(shell("veskhost print --errors-only --pdf full.pdf -", envelope()));
    const std::string pdf = vesk::util::platform::readFile(directory_ / "full.pdf");
    const int pageCount = std::stoi(runOnPdf(pdf, "pdfinfo in.pdf | sed -n 's/^Pages: *//p'"));
    // With a single page the loop below would check nothing and the test would still pass.
    ASSERT_GT(pageCount, 1);

    // Header and footer are drawn first, then the section's heading, and then its next line of the form.
    const std::regex continuation(
        " ?Zeile .+ Kz (Bemessungsgrundlage volle EUR Steuer EUR, Ct|Steuer EUR, Ct|Angabe) \\d+ .*");
    for (int page = 2; page <= pageCount; ++page) {
        const std::string number = std::to_string(page);
        // Line breaks become spaces because a dot in the expression does not match a line break.
        const std::string text = vesk::util::replaceAll(
            runOnPdf(pdf, "pdftotext -raw -f " + number + " -l " + number + " in.pdf -"), "\n", " ");
        const std::string footer = "Seite " + number + " von " + std::to_string(pageCount);
        ASSERT_NE(text.find(footer), std::string::npos) << text;
        // The whole rest of the page has to match, so "Zeile" must follow the footer directly,
        // with at most one space between.
        EXPECT_TRUE(std::regex_match(text.substr(text.find(footer) + footer.size()), continuation)) << text;
    }
}

}  // namespace
}  // namespace host_test
