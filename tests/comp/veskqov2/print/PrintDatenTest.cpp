/*
 * Checks the view of a data block that the print service reads: values, receipt references, field
 * descriptions, Kennzahlen, screen texts and iterators. The fixture fills a block, a test adjusts
 * the tables, and makeDaten then builds model, validator and PrintDaten in that order, so table
 * changes made later have no effect on an existing view. With a validator, construction also
 * reorders the block itself, which is why values may be found at other indices than those they
 * were added with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/PrintDaten.h"
#include "host/api/print/PrintException.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace testing;

// An identifier that is no QOVIdentifier, so the code under test can rely on nothing but the
// interface. Unlike a QOVIdentifier it may also have an empty index list.
struct HostIdentifier final : iface::IPrintIdentifier {
    HostIdentifier(std::string path, rt::Indices numbers) : name(std::move(path)), indices(std::move(numbers)) {}

    const std::string& getName() const override { return name; }
    const rt::Indices& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return rt::kNoUsb; }
    const std::string& getIndexLieferung() const override { return name; }

    std::string name;
    rt::Indices indices;
};

// Holds a block with an empty value, a plain text and an Art of "B" in the first Posten. The
// member name is ready for use in the constructor body, since all members are initialised before
// it runs.
struct PrintDatenTest : Test {
    PrintDatenTest() {
        block.addWert(QOVIdentifier("/Akte/Code", {1, 1}), "");
        block.addWert(name, "Muster");
        block.addWert(QOVIdentifier("/Akte/Posten/Art", {1, 1, 1}), "B");
    }

    /// Over the tables as they are now.
    PrintDaten makeDaten() {
        // The model is replaced first, then the validator built on it. An earlier PrintDaten was
        // made over the replaced objects, so use the newest one after a further call.
        validator.emplace(model.emplace(tables).datenart());
        return {block, 0, 1, &*validator, host.request.parameters, "x.pdf", nullptr};
    }

    FakeHost host;
    SyntheticTables tables;
    // Filled by makeDaten, after a test has changed the tables. The validator is declared after
    // the model so that it is destroyed before it.
    std::optional<SyntheticModel> model;
    std::optional<ScriptedValidator> validator;
    QOVDaten block{"/Nutzdaten[1]"};
    const QOVIdentifier name{"/Akte/Name", {1, 1}};
};

TEST_F(PrintDatenTest, OrdersTheBlockOnlyWithAValidator) {
    const QOVIdentifier asRead("/Akte/Posten/Art", {1, 1, 1});
    // Without a validator the block stays as read, and questions about the model, such as
    // getFeldtyp, throw std::logic_error.
    const PrintDaten plain(block, 0, 1, nullptr, host.request.parameters, "", nullptr);
    EXPECT_EQ(plain.getWert(asRead), "B");
    EXPECT_THROW(plain.getFeldtyp(asRead), std::logic_error);

    // The value "B" belongs to the second occurrence, so {1, 1, 1} has become {1, 2, 1}. The next
    // check shows that the caller's block was changed and not a copy.
    EXPECT_EQ(makeDaten().getWert(QOVIdentifier("/Akte/Posten/Art", {1, 2, 1})), "B");
    EXPECT_FALSE(block.hasWert(asRead));
}

TEST_F(PrintDatenTest, ReadsByIdentifiersThatTheHostMade) {
    QOVMunoDaten muno;
    muno.addWert(name, "R1");
    // The references have to be in the block before makeDaten, because ordering moves them along
    // with the values.
    block.setMunoDaten(muno);
    const PrintDaten daten = makeDaten();
    EXPECT_TRUE(daten.hasReferenzIds());

    const HostIdentifier feld("/Akte/Name", {1, 1});
    EXPECT_EQ(daten.getWert(feld), "Muster");
    EXPECT_EQ(daten.getReferenzId(feld), "R1");
    // The root given to the block's constructor stands in front of the indexed path.
    EXPECT_EQ(daten.getXPath(feld), "/Nutzdaten[1]/Akte[1]/Name[1]");

    // A QOVIdentifier with no index cannot be constructed, so this case can come only from another
    // implementation. All three getters answer with an empty text instead of throwing; the joined
    // string is empty only if each part is.
    const HostIdentifier withoutIndices("/Akte/Name", {});
    EXPECT_EQ(daten.getWert(withoutIndices) + daten.getReferenzId(withoutIndices) + daten.getXPath(withoutIndices), "");
}

TEST_F(PrintDatenTest, DescribesKnownFieldsAndLogsUnknownOnes) {
    tables.feld("Name").sonderdruck = "fett";
    const PrintDaten daten = makeDaten();
    const QOVIdentifier betrag("/Akte/Betrag", {1, 1});
    EXPECT_EQ(daten.getFeldtyp(QOVIdentifier("/Akte/Anzahl", {1, 1})), "Zahl");
    EXPECT_EQ(daten.getNachkommastellen(betrag), 2);
    // A known field without decimal places gives -1, whereas an unknown field gives 0 below.
    EXPECT_EQ(daten.getNachkommastellen(name), -1);
    EXPECT_EQ(daten.getSonderdruck(name), "fett");
    EXPECT_EQ(daten.getFormat(QOVIdentifier("/Akte/Datum", {1, 1})), "JJJJMMTT");
    EXPECT_EQ(daten.getFormat(betrag), "");

    // None of these paths leads to a described field, and the getters return empty texts. Fremd
    // has to be logged as a warning, while _intern must not appear in any warning.
    for (const char* pfad : {"/Akte/Fremd", "/_intern", "/", ""}) {
        const QOVIdentifier feld(pfad, {1});
        EXPECT_EQ(daten.getFeldtyp(feld) + daten.getSonderdruck(feld) + daten.getFormat(feld) + daten.getKennzahl(feld),
                  "");
        EXPECT_EQ(daten.getNachkommastellen(feld), 0);
    }
    EXPECT_THAT(host.logger.at(3), AllOf(Contains("Meta-Informationen zum Feld /Akte/Fremd nicht gefunden"),
                                         Each(Not(HasSubstr("_intern")))));
}

TEST_F(PrintDatenTest, TheIndexFieldSelectsTheKennzahlUnlessItIsSuppressed) {
    static constexpr rt::FeldFormZeile kZeilen[] = {{.indizes = {1}, .sachbereich = "11", .kennzahl = "81"},
                                                    {.indizes = {2}, .sachbereich = "12", .kennzahl = "86"}};
    // Removing the index field keeps the Posten where they are, so Art "B" stays in occurrence 1,
    // next to the Betrag asked for.
    tables.gruppe("/Akte/Posten").indexFelder = "";
    tables.feld("Betrag_1").formZeilen = kZeilen;
    tables.feld("Betrag_1").sbKzIndexFeld = "Art";
    PrintDaten daten = makeDaten();
    const QOVIdentifier betrag("/Akte/Posten/Betrag", {1, 1, 1});

    daten.setSbKzUnterdrueckt(true);
    EXPECT_EQ(daten.getKennzahl(betrag) + daten.getSachbereich(betrag), "");
    daten.setSbKzUnterdrueckt(false);
    // Betrag stands in Posten 1, yet the row for index 2 is chosen, because its index field Art
    // holds "B", the second value. That gives Kennzahl 86 and Sachbereich 12.
    EXPECT_EQ(daten.getKennzahl(betrag), "86");
    EXPECT_EQ(daten.getSachbereich(betrag), "12");
    // One index is too few for a path of three elements, so no row can be chosen and the result is
    // empty.
    EXPECT_EQ(daten.getKennzahl(HostIdentifier("/Akte/Posten/Betrag", {1})), "");
    EXPECT_EQ(daten.getKennzahl(name), "");
}

TEST_F(PrintDatenTest, GivesScreenTextsForEnumerationValuesOnly) {
    const PrintDaten daten = makeDaten();
    EXPECT_EQ(daten.getOberflaechenwert("Art", "B"), "Bau");
    // An undefined value comes back unchanged in all three cases, but for different reasons: Art
    // lacks the value, Name is no enumeration, and Fremd is unknown. The log tells them apart; the
    // second case is mere information, level 2, and the successful "B" leaves no line.
    for (const char* feldname : {"Art", "Name", "Fremd"}) {
        EXPECT_EQ(daten.getOberflaechenwert(feldname, "Z"), "Z");
    }
    EXPECT_THAT(host.logger.lines, ElementsAre(Pair(3, "Schluesselwert 'Z' ist fuer Art nicht definiert"),
                                               Pair(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: Name"),
                                               Pair(3, "Meta-Informationen zum Feld Fremd nicht gefunden")));
}

TEST_F(PrintDatenTest, FindsTheFirstOccurrenceOfAPath) {
    // Two indices for a path of three elements: this value is not found as a first occurrence
    // until w29dv is switched off below.
    block.addWert(QOVIdentifier("/Akte/Kind/Alter", {1, 1}), "5");
    const PrintDaten daten = makeDaten();
    // Code holds an empty text, which still counts as a present value.
    EXPECT_TRUE(daten.hasWert("/Akte/Code"));

    std::shared_ptr<iface::IPrintDatenIterator> iterator;
    ASSERT_TRUE(daten.createIteratorAt("/Akte/Name", iterator));
    // Art is missed because ordering has moved "B" to the second Posten, and a bare field name is
    // no path.
    for (const char* pfad : {"/Akte/Posten/Art", "/Akte/Kind/Alter", "Name", ""}) {
        EXPECT_FALSE(daten.hasWert(pfad)) << pfad;
        EXPECT_FALSE(daten.createIteratorAt(pfad, iterator)) << pfad;
    }
    // The failed calls have left the iterator untouched, so it still stands on Name and goes on
    // from there to Art.
    EXPECT_EQ(iterator->getWert(), "Muster");
    iterator->next();
    EXPECT_EQ(iterator->getWert(), "B");

    tables.datenart.w29dv = false;
    EXPECT_TRUE(makeDaten().hasWert("/Akte/Kind/Alter"));
}

TEST_F(PrintDatenTest, ReadsAFieldByItsUniqueNameOrAbortsThePrint) {
    const PrintDaten daten = makeDaten();
    EXPECT_EQ(daten.getWertZuFeldname("Name"), "Muster");
    // Menge is a known, unique name without a value, which gives an empty text. Betrag exists both
    // under /Akte and under /Akte/Posten, so it is ambiguous and aborts the print.
    EXPECT_EQ(daten.getWertZuFeldname("Menge"), "");
    EXPECT_THAT([&] { daten.getWertZuFeldname("Betrag"); },
                ThrowsMessage<print2::AbortPrintException>(
                    StrEq("Feld \"Betrag\" ist nicht in Daten vorhanden oder ist nicht eindeutig.")));
}

}  // namespace
}  // namespace vesk::qov2
