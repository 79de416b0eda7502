/*
 * Feeds check and print with envelopes of extreme size or structure and expects a fixed exit
 * status and answer for each. Small generators build the text: fill repeats a piece up to a number
 * of bytes, and the with functions insert the result into the clean example. The table kAttacks
 * joins each envelope to its expected outcome, and the parameterized test runs every entry through
 * both commands. Where kMeasured is true, limits on CPU time and memory turn a slow or greedy run
 * into a failure.
 */
#include <functional>

#include "tests/host/Envelopes.h"
#include "tests/host/cli/Veskhost.h"

namespace host_test {
namespace {

#ifdef NDEBUG
constexpr bool kMeasured = true;
#else
// The sanitizer builds are many times slower and larger; they look for faults in less of the same.
constexpr bool kMeasured = false;
#endif

/// How much of an envelope is hostile.
constexpr std::size_t kBytes = kMeasured ? 1'900'000 : 400'000;

/// Repeats `part` with a running number for each '%'.
std::string fill(const std::string& part, std::size_t bytes = kBytes) {
    std::string text;
    // The length of a piece is tested before its '%' is replaced, so the last number can push the
    // result slightly past the limit. Without a '%' the limit holds exactly. The part must not be
    // empty, or the loop would not end.
    for (int number = 0; text.size() + part.size() <= bytes; ++number) {
        text += vesk::util::replaceAll(part, "%", std::to_string(number));
    }
    return text;
}

// Nothing is escaped, which lets callers pass markup as content.
std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

// The factors 3 and 4 are the lengths of the two tags, so both sides hold exactly `depth` of them.
// A depth of 250 takes 750 bytes in front and 1000 behind.
std::string nested(std::size_t depth, const std::string& content) {
    return fill("<a>", 3 * depth) + content + fill("</a>", 4 * depth);
}

/// Empty elements with different names that nearly all have the same hash value in Xerces.
std::string collidingElements() {
    std::string text;
    for (int number = 0; text.size() < kBytes; ++number) {
        text += '<';
        // Each of the 16 low bits picks one of two letter pairs, so up to 65536 names differ. An
        // element takes 35 bytes, which makes about 54'300 at full size, within that range. The
        // pairs collide under a factor of 38 per character: 98 * 38 + 65 and 97 * 38 + 103 are
        // both 3789.
        for (int bit = 0; bit < 16; ++bit) {
            text += ((number >> bit) & 1) != 0 ? "bA" : "ag";
        }
        text += "/>";
    }
    return text;
}

/// The clean example with `text` in front of `place`.
std::string with(const std::string& text, const std::string& place) {
    // The place is put back behind the text, so a further insertion can use the same marker.
    return edited(example("voranmeldung"), place, text + place);
}

/// The clean example with as many further blocks of this content as fit.
std::string withBlocks(const std::string& content) {
    // The '%' gives the blocks the tickets t0, t1 and so on. A '%' in the content would be
    // replaced by the number as well.
    return with(fill("<Nutzdatenblock><NutzdatenHeader version='11'><NutzdatenTicket>t%</NutzdatenTicket>"
                     "<Empfaenger id='F'>9181</Empfaenger></NutzdatenHeader><Nutzdaten>"
                     "<Anmeldungssteuern version='2024'>" +
                     content + "</Anmeldungssteuern></Nutzdaten></Nutzdatenblock>"),
                "</DatenTeil>");
}

std::string kz09InEveryKind(const std::string& value) {
    std::string kinds;
    for (const char* kind :
         {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}) {
        kinds += element(kind, element("Kz09", value));
    }
    return element("Steuerfall", kinds);
}

// The envelope is a function so that megabytes of text are built when a test runs and not while
// the table is initialized.
struct Attack {
    const char* name;
    std::function<std::string()> envelope;
    int status;
    /// In the findings or on standard error.
    const char* answer;
};

// Each marker names the spot in front of which with() inserts. kInPayloadTag lies within a start
// tag, so text put there adds attributes, whereas the closing tags make it the last content of
// their element.
constexpr const char* kProlog = "<Tolvar";
constexpr const char* kInEnvelope = "</TransferHeader>";
constexpr const char* kInTicket = "</NutzdatenTicket>";
constexpr const char* kInPayload = "</Steuerfall>";
constexpr const char* kInPayloadTag = " version=\"2024\"";

// Size alone is no reason to refuse: HeaderInfos and HugeCharacterReference must pass.
// EndlessExternalDtd must pass too, which it could not if the program read /dev/zero to its end.
const Attack kAttacks[] = {
    {"Entities", [] { return with("<!DOCTYPE a [<!ENTITY a 'a'><!ENTITY b '" + fill("&a;") + "'>]>", kProlog); }, 2,
     "ENTITY"},
    {"EndlessExternalDtd", [] { return with("<!DOCTYPE a SYSTEM '/dev/zero'>", kProlog); }, 0, "VESK_OK"},
    {"HugeContentModel", [] { return with("<!DOCTYPE a [<!ELEMENT a (" + fill("b,") + "b)>]>", kProlog); }, 2,
     "zu umfangreich"},
    {"UnclosedContentModel", [] { return with("<!DOCTYPE a [<!ELEMENT a (" + fill("(b,", 60'000) + "c", kProlog); }, 2,
     "unterminated DOCTYPE"},
    {"SiblingsDeepInTheEnvelope", [] { return with(nested(9000, fill("<b/>")), kInEnvelope); }, 2, "zu tief"},
    {"SiblingsDeepInThePayload", [] { return with(nested(250, fill("<b/>")), kInPayload); }, 2, "zusammen zu lang"},
    {"SiblingsUnderALongName", [] { return with(element(std::string(4000, 'a'), fill("<b/>")), kInPayload); }, 2,
     "zusammen zu lang"},
    {"UnknownSiblings", [] { return with(fill("<b/>"), kInPayload); }, 1, "feldUnbekannt"},
    {"CollidingNames", [] { return with(collidingElements(), kInPayload); }, 2, "verschiedene Namen"},
    {"Prefixes", [] { return with(fill("<b xmlns:p%='u'/>"), kInEnvelope); }, 2, "verschiedene Namen"},
    {"Attributes", [] { return with(fill(" a%='>'"), kInPayloadTag); }, 2, "zu viele Attribute"},
    {"NamespacesInScope", [] { return with(fill("<a" + fill(" xmlns:p%='u'", 2000) + ">"), kInEnvelope); }, 2,
     "zu viele Namensraeume"},
    {"HugeNamespace", [] { return with(" xmlns:p='" + fill("u") + "'", kInPayloadTag); }, 2, "Namensraums ist zu lang"},
    {"HeaderInfos", [] { return with(element("Zusatz", fill("<Info/>")), "</NutzdatenHeader>"); }, 0, "VESK_OK"},
    {"HugeTicket", [] { return with(fill("&#65;"), kInTicket); }, 2, "NutzdatenTicket[1] im"},
    {"HugeRecipient", [] { return with(fill(" "), "</Empfaenger>"); }, 2, "Empfaenger[1] im"},
    {"HugeCharacterReference", [] { return with("&#" + fill("0") + "65;", kInTicket); }, 0, "VESK_OK"},
    {"HugeText", [] { return with(fill("€"), "</Name>"); }, 1, "wertZuLang"},
    {"HugeAmount", [] { return with(fill("9"), "</Kz81>"); }, 1, "Kz81"},
    {"Findings", [] { return edited(with(fill("<Berater/>"), kInPayload), kInTicket, fill("t", 999) + kInTicket); }, 1,
     "left out"},
    {"TinyBlocks", [] { return withBlocks(""); }, 1, "kontextLeer"},
    {"BacktrackingKennzahl09", [] { return withBlocks(kz09InEveryKind("12345" + fill("*", 20) + fill("a", 86))); }, 1,
     "stringFalschesMuster"},
};

class HostileInput : public Veskhost, public testing::WithParamInterface<Attack> {};

TEST_P(HostileInput, EndsSoonWithAFindingOrAReason) {
    const std::string envelope = GetParam().envelope();
    // Guards the table itself. The 9000 nested levels add 63'000 bytes to the 1'900'000 of
    // filling, which leaves little room.
    ASSERT_LT(envelope.size(), 2'000'000);
    // CPU seconds, which a busy machine does not use up.
    const std::string limits = kMeasured ? "ulimit -t 15; ulimit -v 500000; " : "";
    // The limits apply to the shell of one call and to what it starts. The memory limit counts in
    // KiB, so it allows about 500 MB of address space. A program killed for exceeding a limit
    // fails the status check.
    for (const char* command : {"check", "print --pdf a.pdf"}) {
        const Outcome outcome = shell(limits + "veskhost " + command + " -", envelope);
        EXPECT_EQ(outcome.status, GetParam().status) << command;
        EXPECT_TRUE(vesk::util::contains(outcome.out + outcome.err, GetParam().answer))
            << command << '\n'
            << outcome.out.substr(0, 1000) << outcome.err.substr(0, 1000);
    }
}

// The entry names become part of the test names, so they have to be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, HostileInput, testing::ValuesIn(kAttacks),
                         [](const auto& attack) { return attack.param.name; });

}  // namespace
}  // namespace host_test
