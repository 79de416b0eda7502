/*
 * Checks how a block of tax case data and its XML form store the Vorsatz values, name an
 * occurrence, keep private Kennnummern and describe themselves in the log. Values go in through
 * the setters and are read back twice, by the getter and at a literal path, so a mistake shared by
 * setter and getter would still show. QOVEErklDaten takes the same member pointers as
 * QOVErklDaten, which lets one table drive both forms.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "comp/veskqov2/data/QOVEErklDaten.h"
#include "tests/support/FakeHost.h"

namespace vesk::qov2 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Looks up with two indices and no usb, even where the path has three elements as under
// /Vorsatzdat/Vorsatzdaten.
std::string wertAt(const QOVDaten& block, const std::string& path) {
    const QOVIdentifier feld(path, {1, 1});
    return block.getWert(&feld);
}

TEST(QOVErklDaten, KeepsTheVorsatzAsValuesUnderThePathsOfItsForm) {
    using D = QOVErklDaten;
    const struct {
        std::string (D::*get)() const;
        void (D::*set)(const std::string&);
        std::string name;
        // Rows without a fourth entry, such as StNr, reuse the name; this works because members
        // are initialised in the order of their declaration.
        std::string xmlName = name;
    } cases[] = {
        {&D::getUnterfallart, &D::setUnterfallart, "unterfallart", "Unterfallart"},
        {&D::getOrdNrArt, &D::setOrdNrArt, "ordNrArt", "OrdNrArt"},
        {&D::getVorgang, &D::setVorgang, "vorgang", "Vorgang"},
        {&D::getStNr, &D::setStNr, "StNr"},
        {&D::getId, &D::setId, "ID"},
        {&D::getIdEhefrau, &D::setIdEhefrau, "IDEhefrau"},
        {&D::getZeitraum, &D::setZeitraum, "Zeitraum"},
        {&D::getErstelldatum, &D::setErstelldatum, "Erstelldatum"},
        {&D::getErstellzeit, &D::setErstellzeit, "Erstellzeit"},
        {&D::getAbsName, &D::setAbsName, "AbsName"},
        {&D::getAbsStr, &D::setAbsStr, "AbsStr"},
        {&D::getAbsPlz, &D::setAbsPlz, "AbsPlz"},
        {&D::getAbsOrt, &D::setAbsOrt, "AbsOrt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh block for each row, so a value left by another setter cannot satisfy the check.
        QOVErklDaten block;
        EXPECT_EQ((block.*c.get)(), "");
        (block.*c.set)("alt");
        (block.*c.set)("neu");
        EXPECT_EQ((block.*c.get)(), "neu");
        EXPECT_EQ(wertAt(block, "/Vorsatzdat/Vorsatzdaten/" + c.name), "neu");

        // The XML form has another root and partly another spelling: unterfallart is found at
        // /Vorsatz/Unterfallart.
        QOVEErklDaten xmlBlock;
        (xmlBlock.*c.set)("neu");
        EXPECT_EQ(wertAt(xmlBlock, "/Vorsatz/" + c.xmlName), "neu");
    }
}

TEST(QOVErklDaten, TheXmlFormIsFiledUnderTheTaxNumberOnlyForOrdNrArtS) {
    QOVEErklDaten block;
    block.setStNr("Nummer");
    block.addWert(QOVIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), "Begriff");
    // The match is exact, so "s" and an empty OrdNrArt both lead to the Ordnungsbegriff. Both
    // numbers are stored beforehand; the result follows the OrdNrArt set last.
    for (const auto& [art, expected] : {std::pair{"S", "Nummer"}, {"s", "Begriff"}, {"", "Begriff"}}) {
        block.setOrdNrArt(art);
        EXPECT_EQ(block.getStNr(), expected) << art;
    }
}

TEST(QOVErklDaten, EachFormNamesAnOccurrenceInItsOwnWay) {
    const QOVIdentifier plain("/A/B/C", {2, 3, 4});
    const QOVIdentifier withUsb("/A/B", {2}, 7);
    const QOVIdentifier withLowestUsb("/A/B", {2}, std::numeric_limits<std::int32_t>::min());
    const QOVErklDaten block;
    // Last element, then first and last index: {2, 3, 4} gives 2.4, and the 3 is dropped.
    EXPECT_EQ(block.getPfad(&plain), "C/2.4");
    // A single index counts as first and last at once, hence 2.2; the usb follows the @.
    EXPECT_EQ(block.getPfad(&withUsb), "B/2.2@7");
    EXPECT_EQ(block.getPfad(&withLowestUsb), "B/2.2@-2");
    EXPECT_EQ(block.getPfad(nullptr), "");

    const QOVEErklDaten xmlBlock;
    EXPECT_EQ(xmlBlock.getPfad(&plain), "/A[2]/B[3]/C[4]");
    EXPECT_EQ(xmlBlock.getPfad(nullptr), "");
}

TEST(QOVErklDaten, AnOccurrenceKeepsItsFirstPrivateKennnummer) {
    QOVErklDaten block;
    block.insertPrivateKennnummer(QOVIdentifier("/A/B", {1, 1}), "eins");
    block.insertPrivateKennnummer(QOVIdentifier("/A/B", {1, 2}), "zwei");
    EXPECT_THAT(
        [&] {
            // Path and indices repeat those of "eins", so this insertion throws, while {1, 2} was
            // accepted as another occurrence. The message names the path without indices.
            block.insertPrivateKennnummer(QOVIdentifier("/A/B", {1, 1}), "drei");
        },
        ThrowsMessage<PrivateKennnummerFehler>(
            StrEq("Unter /A/B ist bereits eine private Kennnummer hinterlegt worden")));

    const QOVErklDaten copy = block;
    // The rejected "drei" has not replaced "eins", and the copy carries both entries.
    EXPECT_EQ(copy.getPrivateKennnummer(QOVIdentifier("/A/B", {1, 1})), "eins");
    EXPECT_EQ(copy.getPrivateKennnummer(QOVIdentifier("/A/B", {1, 2})), "zwei");
    // The usb is part of the key, so the same path and indices with usb 1 find nothing.
    EXPECT_EQ(copy.getPrivateKennnummer(QOVIdentifier("/A/B", {1, 1}, 1)), "");
}

TEST(QOVErklDaten, ADumpNamesOnlyItsOwnForm) {
    using Line = test_support::FakeLogger::Line;
    // Must exist before the dumps, because its logger collects their lines.
    test_support::FakeHost host;
    QOVErklDaten().dump();
    QOVEErklDaten().dump();
    const Line count{1, "QOVDaten  Nutzdaten mit 0 Feldern."};
    EXPECT_THAT(
        host.logger.lines,
        ElementsAre(Line{2, "QOVErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"}, count,
                    Line{2, "QOVEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten"},
                    count));
}

}  // namespace
}  // namespace vesk::qov2
