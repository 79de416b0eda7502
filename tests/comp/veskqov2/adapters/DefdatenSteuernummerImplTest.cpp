/*
 * Exercises the adapter that hands tax number data from a host to the runtime. The first test
 * holds on to returned references while asking again; the second runs the runtime's field type
 * against the adapter. A fake host supplies the data, and its flag for the notation is switched
 * while the adapter is in use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/adapters/DefdatenSteuernummerImpl.h"
#include "runtime/fieldtypes/FeldtypVordefiniertRegistry.h"
#include "tests/support/FakeDefdatenHost.h"

namespace vesk::qov2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DefdatenSteuernummerImpl, EachAnswerOverwritesThePreviousOne) {
    const test_support::FakeDefdatenHost host;
    const DefdatenSteuernummerImpl defdaten(host);

    const rt::IFormatierung& notation = defdaten.getFormatierung(26);
    // Draws the notation as text with one letter per digit, reading the reference anew at each
    // call. That shows whether a later answer changed the object behind it.
    const auto describe = [&] {
        return notation.getTrenner1() + std::string(notation.getStellenFinanzamt(), 'F') + notation.getTrenner2() +
               std::string(notation.getStellenBezirk(), 'B') + notation.getTrenner3() +
               std::string(notation.getStellenUnterscheidungsnummer(), 'U') + notation.getTrenner4() +
               std::string(notation.getStellen3(), 'P');
    };
    EXPECT_EQ(describe(), "0FF BBB UUUUP");
    defdaten.getFormatierung(28);
    EXPECT_EQ(describe(), "FFBBB/UUUUP");

    const rt::IPruefziffernverfahrenDefinition& verfahren = defdaten.getPruefziffernverfahren(28, 2893, 815);
    EXPECT_EQ(verfahren.getName(), "2er-Verfahren");
    // Where the factor is not 0, it is two to the power of the summand at the same place, such as
    // 512 for 9 and 2 for 1.
    EXPECT_THAT(verfahren.getFaktoren(), ElementsAre(0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2));
    EXPECT_THAT(verfahren.getSummanden(), ElementsAre(0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1));
    defdaten.getPruefziffernverfahren(91, 9181, 815);
    EXPECT_THAT(verfahren.getSummanden(), IsEmpty());

    EXPECT_EQ(defdaten.getNegativmuster(91), host.data.negativmuster);
}

TEST(DefdatenSteuernummerImpl, AStateWithoutNotationFailsTheConversionButStopsTheCheck) {
    test_support::FakeDefdatenHost host;
    const DefdatenSteuernummerImpl defdaten(host);
    const rt::IFeldtypVordefiniert& steuernummer = rt::FeldtypVordefiniertRegistry::getFeldtyp("Steuernummer");

    EXPECT_EQ(steuernummer.convertToInternal("181/815/08155@99", &defdaten),
              (rt::ConversionResult{"181/815/08155@99",
                                    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}));
    // A 9 goes before 181 and a 0 before 815, which gives 9181 0815 08155.
    EXPECT_EQ(steuernummer.convertToInternal("181/815/08155@91", &defdaten),
              (rt::ConversionResult{"9181081508155", ""}));

    // Without the notation a valid number could not be told from an invalid one.
    host.hasFormatierung = false;
    EXPECT_THROW(steuernummer.check("9181081508155", &defdaten), MissingDefdatenException);
}

}  // namespace
}  // namespace vesk::qov2
