/*
 * Tests two steps that fill in data the sender left out. One splits the text of a Kennzahl 09
 * field at its asterisks, compares the producer id in front with the one the host knows, and
 * writes the other parts into the block as adviser and client. The other derives the state from
 * the recipient of the first block and stores it in the request parameters. Neither may overwrite
 * adviser or client names already given, nor change the parameters when it fails.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/enrichment/AnreichernEmpfaenger.h"
#include "comp/veskqov2/steps/enrichment/AnreichernKennzahl09.h"
#include "tests/support/FakeHost.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace util;
using testing::IsEmpty;

/// Values by their path below the element "Steuerfall".
using Werte = std::map<std::string, std::string>;

QOVIdentifier feld(const std::string& path) {
    // One index for each of the four levels of the path, two of which come from the fixed
    // beginning.
    return {"/Anmeldungssteuern/Steuerfall/" + path, {1, 1, 1, 1}};
}

/// Runs the step on a block with `before` and this Kennzahl 09, and expects it to hold `after` beside that.
int enrich(FakeHost& host, const char* kz09, const Werte& before, const Werte& after) {
    const QOVIdentifier kz09Feld = feld("Umsatzsteuervoranmeldung/Kz09");
    QOVDaten& block = host.request.addBlock("T");
    block.addWert(kz09Feld, kz09);
    for (const auto& [path, wert] : before) {
        block.addWert(feld(path), wert);
    }
    AnreichernKennzahl09 step(kz09Feld);
    const int code = host.run(step, block);
    // The extra one is the Kennzahl 09 field itself. Comparing the size catches values that the
    // step wrote without being expected to.
    EXPECT_EQ(block.getWerte().size(), after.size() + 1) << kz09;
    for (const auto& [path, wert] : after) {
        const QOVIdentifier target = feld(path);
        EXPECT_EQ(block.getWert(&target), wert) << path;
    }
    return code;
}

TEST(AnreichernKennzahl09, FillsTheAdviserAndTheClientWhereTheBlockHasNone) {
    FakeHost host;
    // The fourth and fifth parts are joined to one telephone number: "0301" and "2345678" give
    // "03012345678".
    enrich(host, "12345*Meier*StB*0301*2345678*Kunde", {},
           {{"Berater/Name", "Meier"},
            {"Berater/Bezeichnung", "StB"},
            {"Berater/Telefon", "03012345678"},
            {"Mandant/Name", "Kunde"}});
    // Empty parts write no values, and the telephone number then consists of the part that is
    // there.
    enrich(host, "12345****2345678*", {}, {{"Berater/Telefon", "2345678"}});
    // An adviser name is present, so the whole adviser stays as it is, including the empty
    // Bezeichnung. The client has only an empty name, which counts as none and is filled.
    enrich(host, "12345*Meier*StB***Kunde",
           {{"Berater/Name", "Alt"}, {"Berater/Bezeichnung", ""}, {"Mandant/Name", ""}},
           {{"Berater/Name", "Alt"}, {"Berater/Bezeichnung", ""}, {"Mandant/Name", "Kunde"}});
    enrich(host, "12345*****Kunde", {{"Mandant/Name", "Alt"}}, {{"Mandant/Name", "Alt"}});
    EXPECT_THAT(host.results.errors, IsEmpty());
}

TEST(AnreichernKennzahl09, ComparesTheProducerIdUnlessPartsAreMissing) {
    // One part or six parts are well formed. Five parts are logged and the id is not compared, so
    // 54321 raises no error there; seven parts are logged too, but the id is still compared. An
    // empty text is malformed and has nothing to compare.
    const struct {
        const char* kz09;
        bool differs;
        bool malformed;
    } cases[] = {
        {"12345", false, false},
        {"54321", true, false},
        {"54321*****", true, false},
        {"54321*a*b*c*d", false, true},
        {"12345*a*b*c*d*e*f", false, true},
        {"54321*a*b*c*d*e*f", true, true},
        {"", false, true},
    };
    const iface::ResultValues error{.nutzdatenTicket = "T",
                                    .id = "89",
                                    .message =
                                        "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und "
                                        "Kz 09 (Satz2) unterscheiden sich."};
    const std::string line = "Feld fuer Kennzahl 09 ist nicht korrekt formatiert";
    for (const auto& [kz09, differs, malformed] : cases) {
        SCOPED_TRACE(kz09);
        FakeHost host;
        // The empty `after` also requires that a malformed text writes nothing into the block.
        EXPECT_EQ(enrich(host, kz09, {}, {}), differs ? VESK_GLOBAL_PRUEF_FEHLER : VESK_OK);
        EXPECT_EQ(host.results.errors, std::vector(differs ? 1 : 0, error));
        EXPECT_EQ(host.logger.at(4), std::vector(malformed ? 1 : 0, line));
    }
}

TEST(AnreichernKennzahl09, ABlockOfAnotherKindOfReturnPasses) {
    FakeHost host;
    // The block has no value under this path, which must not be taken for an empty, malformed one.
    AnreichernKennzahl09 step(feld("Dauerfristverlaengerung/Kz09"));
    EXPECT_EQ(host.run(step, host.request.addBlock("T")), VESK_OK);
    EXPECT_THAT(host.logger.at(4), IsEmpty());
}

TEST(AnreichernEmpfaenger, HandsTheHostTheStateOfTheFirstBlock) {
    const struct {
        const char* id;
        const char* empfaenger;
        const char* land;
    } cases[] = {{"F", "2181", "SH"}, {" F\n", " 2181", "SH"}, {"F", "X1", ""}, {"L", " BY ", "BY"}};
    // Office numbers are turned into a state, while a state code is only trimmed. "X1" yields an
    // empty state, but the step still returns VESK_OK and sets the id to "L".
    AnreichernEmpfaenger step;
    for (const auto& [id, empfaenger, land] : cases) {
        FakeHost host;
        QOVDaten& block = host.request.addBlock("1");
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        // A different state in the second block, which would show up in the result if the step
        // read past the first.
        host.request.addBlock("2").setEmpfaenger("HH");
        EXPECT_EQ(host.run(step), VESK_OK);
        EXPECT_EQ(host.request.parameters.verarbeitung.empfaenger, land) << empfaenger;
        EXPECT_EQ(host.request.parameters.verarbeitung.empfaengerId, "L");
    }
}

TEST(AnreichernEmpfaenger, StopsWithoutBlocksOrDefinitionData) {
    FakeHost host;
    AnreichernEmpfaenger step;
    EXPECT_EQ(host.run(step), VESK_GLOBAL_ILLEGAL_STATE);
    // Now the list exists but is empty, which gives another code than the missing list.
    host.request.blocks();
    EXPECT_EQ(host.run(step), VESK_GLOBAL_INTERNER_FEHLER);
    host.request.addBlock("1").setEmpfaengerId("F");
    host.stepContext.defdaten = nullptr;
    EXPECT_EQ(host.run(step), VESK_GLOBAL_INTERNER_FEHLER);

    EXPECT_THAT(host.logger.at(4), testing::SizeIs(3));
    // None of the three failures may leave a half-written recipient in the parameters.
    EXPECT_EQ(host.request.parameters.verarbeitung.empfaengerId, "");
}

}  // namespace
}  // namespace vesk::qov2
