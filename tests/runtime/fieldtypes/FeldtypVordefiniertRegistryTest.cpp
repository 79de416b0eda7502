/*
 * Checks that a type name leads to the right verifier and, through findFeldtypInfo, to the text
 * that belongs to its error ids. A value goes through the verifier first, and the id it yields
 * then selects the text.
 */
#include <gmock/gmock.h>

#include "runtime/fieldtypes/FeldtypInfo.h"
#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

TEST(FeldtypVordefiniertRegistry, EachNameLeadsToItsVerifierAndText) {
    // The number 9181081508155 is valid in the first row and invalid in the second, so a mix-up of
    // the two verifiers would show.
    const struct {
        const char* name;
        const char* valid;
        const char* invalid;
        int id;
        const char* text;
    } cases[] = {
        {"Steuernummer", "9181081508155", "9181081508156", 1005, "ungültige Steuernummer"},
        {"Bundessteuernummer", "9116081508157", "9181081508155", 301, "ungültige Bundessteuernummer"},
        {"Laenderkuerzel", "BY", "XX", 801, "Ungültiges Länderkürzel"},
    };
    const test_support::FakeDefdaten defdaten;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertRegistry::getFeldtyp(c.name);
        EXPECT_EQ(verifier.check(c.valid, &defdaten), FeldtypFehlerId::Valid);
        EXPECT_EQ(verifier.check(c.invalid, &defdaten), FeldtypFehlerId{c.id});
        // Without definition data these types cannot judge the value, and the same faulty one
        // passes.
        EXPECT_EQ(verifier.check(c.invalid, nullptr), FeldtypFehlerId::Valid);
        EXPECT_THAT(getFormalErrorTextForKey(findFeldtypInfo(c.name)->errorKey, FeldtypFehlerId{c.id}),
                    testing::HasSubstr(c.text));
    }
}

TEST(FeldtypVordefiniertRegistry, NamesAreCaseSensitive) {
    // An unknown name throws here, while findFeldtypInfo answers it with null, so its callers have
    // to test the pointer.
    EXPECT_THAT([] { FeldtypVordefiniertRegistry::getFeldtyp("steuernummer"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Ungueltiger Vordefinierter Typ")));
    EXPECT_EQ(findFeldtypInfo("steuernummer"), nullptr);
}

}  // namespace
}  // namespace tolvarrules_54_0
