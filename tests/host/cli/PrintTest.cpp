/*
 * Prints envelopes to PDF through the program and checks the text, the names and the number of the
 * files it leaves in the folder "out", or the reason it gives for refusing. The fixture Print runs
 * the command and reads the results back from the same directory, so a test has to print before it
 * calls printed(). The cases cover the kinds of return, deliveries of several blocks, patterns for
 * file names and templates read from a file. The last test checks that failures leave an existing
 * file untouched.
 */
#include <filesystem>

#include "tests/host/Envelopes.h"
#include "tests/host/cli/Veskhost.h"
#include "tests/host/print/PdfReader.h"

namespace host_test {
namespace {

namespace platform = vesk::util::platform;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Print : public Veskhost {
protected:
    // Passing options replaces the default as a whole, so such a call must name --pdf again.
    Outcome print(const std::string& envelope, const std::string& options = "--pdf out/a.pdf") {
        return shell("veskhost print " + options + " -", envelope);
    }

    std::string printed(const std::string& name = "a.pdf") { return pdfText(directory_ / "out/" + name); }

    // The folder must exist, since the iterator throws otherwise. Entries come in no fixed order,
    // which is why a test with several names compares them unordered, and subfolders are listed
    // but not entered.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory_ / "out")) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

// Each search starts where the previous part was found and not behind it, so overlapping parts are
// accepted and a part listed twice needs only one occurrence. A failed assertion leaves this
// function but not the test that called it.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t position = 0;
    for (const std::string& part : parts) {
        position = text.find(part, position);
        ASSERT_NE(position, std::string::npos) << "\"" << part << "\" is missing or out of order in: " << text;
    }
}

TEST_F(Print, WritesEachKindOfReturn) {
    // Parts such as "86 6.400" join a Kennzahl and its amount, so they also prove that the two
    // stand next to each other.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"voranmeldung",
         {"Umsatzsteuer-Voranmeldung", "Juni 2024", "*** Vorschau ***", "Steuernummer 181/815/08155", "Finanzamt 9181",
          "Übermittelt von:", "Telefon: 089 1234567", "Im Auftrag von:", "Musterweg 12 a", "80331 München",
          "12 Steuerpflichtige Umsätze zum Steuersatz von 19 % 81 48.250", "86 6.400", "41 5.100", "89 3.200",
          "46 1.200", "47 228,00", "66 4.312,77", "61 608,00", "83 5.302,73"}},
        {"dauerfristverlaengerung", {"Antrag auf Dauerfristverlängerung", "Kalenderjahr 2024", "181/815/08155"}},
        {"sondervorauszahlung", {"Anmeldung der Sondervorauszahlung", "Kalenderjahr 2024", "38 5.480"}},
    };
    for (const auto& [name, parts] : cases) {
        expectClean(print(example(name)));
        expectInOrder(printed(), parts);
        expectTidy(readWords(platform::readFile(directory_ / "out/a.pdf")));
        EXPECT_THAT(printed(), AllOf(HasSubstr("Seite 1 von 1"), Not(HasSubstr("Allgemeine Angaben"))));
    }
}

TEST_F(Print, PrintsATaxpayersTextAsItStands) {
    // The name imitates a placeholder of the templates, which must not be replaced when it comes
    // from the envelope.
    expectClean(print(edited(example("voranmeldung"), "Kaffeerösterei Muster GmbH", "${druck.wert} (äß€ŒŠ) \\")));
    EXPECT_THAT(printed(), HasSubstr("${druck.wert} (äß€ŒŠ) \\"));
}

TEST_F(Print, GivesEveryBlockItsOwnFileAndNothingOfTheOthers) {
    expectClean(print(example("sammellieferung")));
    // Without %t in the pattern, an underscore and the ticket go in front of the extension.
    EXPECT_THAT(files(), UnorderedElementsAre("a_mandant-1001.pdf", "a_mandant-1002.pdf", "a_mandant-1003.pdf"));
    expectInOrder(printed("a_mandant-1001.pdf"), {"Bei Rückfragen", "81 10.000", "83 1.500,00"});
    expectInOrder(printed("a_mandant-1002.pdf"),
                  {"2. Kalendervierteljahr 2024", "Musterfrau Erika", "Postfach 1234", "83 -562,40", "29 1 (= Ja)"});
    // The name and the 562 belong to the second block, so a value carried over from it would show
    // up here.
    EXPECT_THAT(printed("a_mandant-1003.pdf"), Not(testing::ContainsRegex("Musterfrau|Im Auftrag von|562")));
}

TEST_F(Print, CreatesTheFoldersAheadOfTheTicket) {
    // For the first block %t becomes mandant-1001, and the folders 2024/06 do not exist
    // beforehand.
    expectClean(print(example("sammellieferung"), "--pdf out/2024/06/ustva-%t.pdf"));
    EXPECT_THAT(printed("2024/06/ustva-mandant-1001.pdf"), HasSubstr("83 1.500,00"));
}

TEST_F(Print, RefusesABackslashInThePatternAndMakesNoFileOrFolder) {
    // The backslash stands in the file name, in place of a slash, behind %t and at the very end.
    // Raw strings here and single quotes in the command carry it through to the program.
    for (const char* pattern : {R"(out/a\b.pdf)", R"(out\a.pdf)", R"(out/%t\a.pdf)", R"(out/a.pdf\)"}) {
        for (const char* envelope : {"voranmeldung", "sammellieferung"}) {
            const Outcome outcome = print(example(envelope), std::string("--pdf '") + pattern + "'");
            expectFailure(outcome, "Backslash");
            EXPECT_THAT(outcome.err, HasSubstr(pattern));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(directory_ / "out"));
    // Repeats one case with the folder in place, to show that no file appears even where one could
    // be written.
    platform::createDirectories(directory_ / "out");
    expectFailure(print(example("voranmeldung"), R"(--pdf 'out/a\b.pdf')"), "Backslash");
    EXPECT_THAT(files(), testing::IsEmpty());
}

TEST_F(Print, NamesAFileAsTheSystemDoes) {
    // A folder in place of the PDF cannot be written.
    platform::createDirectories(directory_ / "out/m/x_mandant-1002.pdf");
    const Outcome outcome = print(example("sammellieferung"), "--pdf out/m/x.pdf");
    // The message must name the file of the second block and not the pattern. The newline at the
    // end makes sure that nothing follows the path.
    expectFailure(outcome, "kann nicht beschrieben werden: out/m/x_mandant-1002.pdf\n");
}

TEST_F(Print, HintsAreReportedAndErrorsPreventThePrint) {
    // Errors in the envelope give status 1, unlike the 2 that expectFailure demands.
    EXPECT_EQ(print(example("fehler-und-hinweise")).status, 1);
    EXPECT_FALSE(std::filesystem::exists(directory_ / "out"));

    // The date lies within June 2024, the period of the example, and brings out a hint. A hint
    // keeps the status at 0 and does not stop the PDF.
    const Outcome hinted = print(example("voranmeldung"), "--set test.datum=20240615120000 --pdf out/a.pdf");
    EXPECT_EQ(hinted.status, 0);
    EXPECT_THAT(hinted.out, AllOf(StartsWith("hint\t"), HasSubstr("result\t610001003")));
    EXPECT_THAT(files(), ElementsAre("a.pdf"));
}

/// A template that prints the tax number as a field, by the Vorlage given.
std::string taxNumberTemplate(const std::string& elements) {
    // The elements go in unescaped as the body of the template "f", which the form "v" refers to.
    // The order of the two fields sets the order in which they are printed.
    return R"(<?xml version="1.0"?><veskprint><konfigurationen><konfiguration name="swhersteller">
        <komponente name="FormatTemplateRenderer"><variable name="benutzeKomponenten" wert="p,b"/></komponente>
        <komponente name="p" klassenname="PropertyPublisherAttendant"><variable name="exportModus" wert="MAPPING"/>
        </komponente><komponente name="b" klassenname="BasicIteratorAttendant"/></konfiguration></konfigurationen>
        <laufdaten><vordruck name="v" vorlage="f"><feld id="/Anmeldungssteuern/Erstellungsdatum"/>
        <feld id="/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer"/></vordruck></laufdaten>
        <formatvorlagen><vorlage name="f">)" +
           elements + "</vorlage></formatvorlagen></veskprint>";
}

TEST_F(Print, TakesAnExternalTemplate) {
    platform::writeFile(
        directory_ / "t.xml",
        taxNumberTemplate("<zeile><zelle>${feld.wert} ${feld.wert.laenge} ${druck.wert}</zelle></zeile>"));
    expectClean(print(example("voranmeldung"), "--set druck.vorlage=t.xml --pdf out/a.pdf"));
    // The row is printed once for each field. The tax number has the raw value 9181081508155, 13
    // characters long, and the printed form 181/815/08155; the date gives 20240705, 8 and
    // 05.07.2024.
    EXPECT_THAT(printed(), StartsWith("20240705 8 05.07.2024 9181081508155 13 181/815/08155"));
}

TEST_F(Print, AFailureHasItsReasonAndLeavesTheFolderAsItWas) {
    platform::createDirectories(directory_ / "out");
    // This content is a marker: after all the failures below, the folder must hold this one file
    // with the same text.
    platform::writeFile(directory_ / "out/a.pdf", "old");
    // Each entry holds the template's elements, the code expected on standard output and a piece
    // of the reason expected on standard error.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"<kreis/>", "610501007", "<kreis>"},
        {"<titel>${fehlt}</titel>", "610501009", "\"fehlt\""},
        {"<zeile><zelle breite='1000'>x</zelle></zeile>", "610501010", "breit"},
    };
    for (const auto& [elements, code, reason] : cases) {
        platform::writeFile(directory_ / "t.xml", taxNumberTemplate(elements));
        const Outcome outcome = print(example("voranmeldung"), "--set druck.vorlage=t.xml --pdf out/a.pdf");
        expectFailure(outcome, reason);
        EXPECT_THAT(outcome.out, HasSubstr(code));
    }
    // Here a.pdf is a file and cannot serve as a folder.
    expectFailure(print(example("voranmeldung"), "--pdf out/a.pdf/b/c.pdf"), "610501004");
    // The ticket is accepted in the name of the file but not in that of a folder.
    expectFailure(print(example("sammellieferung"), "--pdf out/%t/a.pdf"), "610501004");
    expectFailure(print(example("voranmeldung"), "--pdf /dev/full"), "/dev/full");
    expectFailure(print(example("sammellieferung"), "--pdf out/"), "Name der PDF-Datei fehlt");
    expectFailure(print(example("sammellieferung"), "--pdf ''"), "610501004");
    EXPECT_THAT(files(), ElementsAre("a.pdf"));
    EXPECT_EQ(platform::readFile(directory_ / "out/a.pdf"), "old");
}

}  // namespace
}  // namespace host_test
