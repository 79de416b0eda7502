/*
 * Runs the command line program's check on envelopes and reads its output as rows of columns,
 * along with standard error and the exit status. Finding rows come first and a result row with
 * code and name ends the list. Most tests take a clean example, change one spot with edited(),
 * which throws if the spot is missing, and expect the finding that the change causes. Errors give
 * exit status 1, while hints alone leave it at 0.
 */
#include "tests/host/Envelopes.h"
#include "tests/host/cli/Veskhost.h"

namespace host_test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Check = Veskhost;

const std::string kReturn = "/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/";

// The columns are kind, ticket, rule ID, message, field path, line and rule name. The ticket is
// fixed at 1, the one in the single examples.
auto finding(const std::string& kind, const std::string& id) {
    return ElementsAre(kind, "1", id, _, _, _, _);
}

auto errorsFound() {
    return ElementsAre("result", "610001002", "VESK_GLOBAL_PRUEF_FEHLER");
}

TEST_F(Check, PassesTheCleanExamples) {
    for (const std::string name :
         {"voranmeldung", "dauerfristverlaengerung", "sondervorauszahlung", "sammellieferung"}) {
        SCOPED_TRACE(name);
        expectClean(shell("veskhost check '" EXAMPLE_DIR "/" + name + ".xml'"));
    }
}

TEST_F(Check, ListsErrorsAndHintsWithFieldLineAndRule) {
    const Outcome outcome = check(example("fehler-und-hinweise"));
    EXPECT_THAT(
        outcome.rows(),
        ElementsAre(ElementsAre("error", "1", _, HasSubstr("Kz66"), kReturn + "Kz66[1]", "37", "formalePruefung"),
                    ElementsAre("error", "1", "110085065", _, kReturn + "Kz35[1]", "15", Not("")),
                    finding("hint", "110085184"), finding("hint", "110085186"), errorsFound()));
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 1);
}

TEST_F(Check, HintsAloneDoNotFailAndCanBeLeftOut) {
    // A Kz50 of 0 causes a hint and no error, which leaves the hint as the sole finding.
    const std::string envelope = edited(example("voranmeldung"), "<Kz66>", "<Kz50>0</Kz50><Kz66>");
    const Outcome outcome = check(envelope);
    EXPECT_THAT(outcome.rows(), ElementsAre(ElementsAre("hint", _, _, _, kReturn + "Kz50[1]", _, _),
                                            ElementsAre("result", "610001003", "VESK_GLOBAL_HINWEISE")));
    EXPECT_EQ(outcome.status, 0);
    expectClean(check(envelope, "--errors-only"));
}

TEST_F(Check, ComparesKennzahl09WithTheProducerOfTheTransferHeader) {
    // A different producer and a missing one both lead to error 89. It belongs to no field, so
    // path, line and rule stay empty.
    for (const char* producer : {"<HerstellerID>54321</HerstellerID>", ""}) {
        const Outcome outcome = check(edited(example("voranmeldung"), "<HerstellerID>12345</HerstellerID>", producer));
        EXPECT_THAT(
            outcome.rows(),
            ElementsAre(ElementsAre("error", "1", "89", HasSubstr("Softwareherstellers"), "", "", ""), errorsFound()));
    }
}

TEST_F(Check, AGroupHoldingOnlyWhiteSpaceIsAsEmptyAsOneWrittenShut) {
    const std::string clean = example("voranmeldung");
    const std::size_t begin = clean.find("<Unternehmer>");
    // The length of the closing tag is added so that the replacement covers the whole group.
    const std::size_t end = clean.find("</Unternehmer>") + std::string_view("</Unternehmer>").size();
    const auto withUnternehmer = [&](const std::string& group) {
        return std::string(clean).replace(begin, end - begin, group);
    };

    const Outcome shut = check(withUnternehmer("<Unternehmer/>"));
    EXPECT_THAT(shut.rows(), ElementsAre(finding("error", "kontextLeer"), errorsFound()));
    // The character reference &#13; yields a carriage return that survives the parser's line end
    // handling, so it has to count as white space too. The full output is compared, including the
    // line number.
    for (const char* group : {"<Unternehmer></Unternehmer>", "<Unternehmer>\n            </Unternehmer>",
                              "<Unternehmer> \t&#13;\n</Unternehmer>"}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(check(withUnternehmer(group)).out, shut.out);
    }
}

TEST_F(Check, NamesTheBlockOfEachFinding) {
    // 9241 is the office in the header of the block mandant-1002, so the other blocks stay without
    // a finding.
    const Outcome outcome = check(edited(example("sammellieferung"), ">9241<", ">9242<"));
    EXPECT_THAT(outcome.rows(), ElementsAre(ElementsAre("error", "mandant-1002", "80", _, "", "", ""), errorsFound()));
}

TEST_F(Check, ARequestCannotForgeColumnsOrLines) {
    // The wrong office number provokes an error that prints the ticket. Tab, line feed, carriage
    // return, DEL, the control character U+009B and the line separator U+2028 each become one
    // blank, while the ä stays.
    const std::string envelope = edited(edited(example("voranmeldung"), ">9181<", ">9182<"), "<NutzdatenTicket>1",
                                        "<NutzdatenTicket>a&#9;b&#10;c&#13;d&#x7F;e&#x9B;f&#x2028;ä");
    EXPECT_THAT(check(envelope).rows(),
                ElementsAre(ElementsAre("error", "a b c d e f ä", "80", _, "", "", ""), errorsFound()));
}

TEST_F(Check, VerifiesTheCheckDigitInEveryState) {
    for (std::string number :
         {"9181081508155", "3048081508155", "4079081508151", "1010081508182", "3201012312340", "3101081508154",
          "4151081508156", "2475081508152", "2202081508156", "2324081508151", "1121081508150", "2893081508152",
          "2613081508153", "2129081508158", "2722081508154", "5133081508159"}) {
        SCOPED_TRACE(number);
        expectClean(check(returnFor(number)));
        // The last digit is the check digit. It becomes 5, or 6 if it was 5, so it is sure to
        // differ from the right one.
        number.back() = number.back() == '5' ? '6' : '5';
        EXPECT_THAT(check(returnFor(number)).rows(),
                    ElementsAre(ElementsAre("error", _, _, _, kReturn + "Steuernummer[1]", _, _), errorsFound()));
    }
}

TEST_F(Check, TheTestDateIsTheRulesToday) {
    const std::string june = example("voranmeldung");
    expectClean(check(june, "--set test.datum=20240705120000"));
    // Seen from January, the period of the return has not begun yet.
    EXPECT_THAT(check(june, "--set test.datum=20240115120000").out, HasSubstr("liegt in der Zukunft"));
    expectFailure(check(june, "--set test.datum=20240315996161"), "610001861");
}

TEST_F(Check, TheTestDateIsRefusedForARealReturn) {
    // A marker that is missing, empty or zero in some notation means a real return. It passes
    // without a test date and is refused with one.
    for (const char* marker : {"", "<Testmerker/>", "<Testmerker> 0 </Testmerker>",
                               "<Testmerker>000000000</Testmerker>", "<Testmerker><![CDATA[0]]></Testmerker>"}) {
        SCOPED_TRACE(marker);
        const std::string envelope = edited(example("voranmeldung"), "<Testmerker>1</Testmerker>", marker);
        expectClean(check(envelope));
        expectFailure(check(envelope, "--set test.datum=20240705120000"), "kein Echtfall");
    }
}

TEST_F(Check, ReadsAHeaderTextWrittenAsCdataLikeAPlainOne) {
    const std::string clean = example("voranmeldung");
    expectClean(check(edited(clean, ">9181<", "><![CDATA[9181]]><")));
    expectClean(check(edited(clean, "<HerstellerID>12345<", "<HerstellerID><![CDATA[12345]]><")));
    // Both notations must fail alike, which shows that the text inside CDATA is examined as well.
    for (const std::string info : {"#!x", "<![CDATA[#!x]]>"}) {
        SCOPED_TRACE(info);
        const Outcome outcome =
            check(edited(clean, "</Hersteller>", "</Hersteller><Zusatz><Info>" + info + "</Info></Zusatz>"));
        expectFailure(outcome, "mit der Zeichenfolge \"#!\"");
        EXPECT_THAT(outcome.rows(), ElementsAre(ElementsAre("result", "610301006", "VESK_IO_PARSE_FEHLER")));
    }
}

TEST_F(Check, LogsToStandardErrorFromTheChosenLevel) {
    const std::string envelope = example("voranmeldung");
    const Outcome info = check(envelope, "--log-level 2");
    EXPECT_EQ(info.out, "result\t0\tVESK_OK\n");
    EXPECT_THAT(info.err, HasSubstr("info: Lese DatenTeil...\n"));
    EXPECT_THAT(info.err, Not(HasSubstr("debug: ")));

    const auto lineCount = [&](const std::string& options) {
        return vesk::util::countChar(check(envelope, options).err, '\n');
    };
    // Compares the number of lines, not their wording: the protocol of the rules has to add some.
    EXPECT_GT(lineCount("--log-level 0 --set test.datum= --set regeln.protokoll=true"), lineCount("--log-level 0"));
}

TEST_F(Check, SaysWhyItCannotJudgeADocument) {
    const std::string clean = example("voranmeldung");
    const std::string several = example("sammellieferung");
    // The cases run from unreadable input to readable envelopes that contradict themselves. 0xFC
    // is ü in Latin-1 but not valid UTF-8. The UTF-16 text needs its length of 10 spelled out,
    // because a plain literal would end at the first zero byte. In the collective delivery, office
    // 2181 belongs to another state than the remaining blocks.
    const struct {
        std::string envelope;
        std::string code;
        std::string reason;
    } cases[] = {
        {"", "610301006", "Fehler beim Lesen der XML-Daten"},
        {"%PDF-1.4", "610301006", "Fehler beim Lesen der XML-Daten"},
        {clean.substr(0, clean.find("2345</HerstellerID>")), "610301006", "Fehler beim Lesen der XML-Daten"},
        {clean.substr(0, clean.find("</Tolvar>")), "610301006", "Fehler beim Lesen der XML-Daten"},
        {"<html/>", "610301252", "Keinen DatenTeil"},
        {edited(clean, "ü", "\xFC"), "610301006", "Fehler beim Lesen der XML-Daten"},
        {edited(clean, "UTF-8", "ISO-8859-1"), "610301006", "Fehler beim Lesen der XML-Daten"},
        {std::string("\xFF\xFE<\0a\0/\0>\0", 10), "610301006", "Fehler beim Lesen der XML-Daten"},
        {"<Tolvar><DatenTeil><Nutzdatenblock><Nutzdaten/></Nutzdatenblock></DatenTeil></Tolvar>", "610001001",
         "duerfen nicht leer sein"},
        {edited(several, "mandant-1002", "mandant-1001"), "610001865", "mandant-1001 kommt mehrfach vor"},
        {edited(several, ">9241<", "> 2181<"), "610001867", "BUNDESLAENDER_UNEINHEITLICH"},
        {returnFor("9981081508155"), "610001038", "ungueltige Bundesfinanzamtnummer"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.envelope);
        const Outcome outcome = check(entry.envelope);
        expectFailure(outcome, entry.reason);
        // Ends the test here if there is no row, since back() needs one.
        ASSERT_FALSE(outcome.rows().empty());
        EXPECT_THAT(outcome.rows().back(), ElementsAre("result", entry.code, StartsWith("VESK_")));
    }
}

}  // namespace
}  // namespace host_test
