/*
 * Runs the processing steps on requests built block by block and compares the returned code, the
 * collected errors and the log. The fixture holds one fake host, whose request lives on between
 * runs, so a test can change a block and run again. Most tests use the real validator for 2024,
 * and one puts in a scripted validator to move the year. Faults of the whole request come back as
 * the return code alone, while faults of a block are listed with its ticket.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/ustva2024/TRValidator_vesk_ustva_2024.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"
#include "ustva/ProcessingProperties.h"
#include "ustva/UStVAProcessingSteps.h"
#include "util/ResultCode.h"

namespace vesk::ustva {
namespace {

using namespace util;
using qov2::QOVDaten;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The first occurrence of a field below the root element.
qov2::QOVIdentifier feld(const std::string& path) {
    // There is one index for each path element, all 1. DatenLieferant/Name has one slash and so
    // gets three indices: for the root, DatenLieferant and Name.
    return {"/Anmeldungssteuern/" + path, rt::Indices(std::ranges::count(path, '/') + 2, 1)};
}

class UStVAProcessingStepsTest : public testing::Test {
protected:
    // Sets the date to 5 July 2024, the same day as the Erstellungsdatum of the clean return, so
    // the result does not hang on the day of the test run.
    UStVAProcessingStepsTest() { host.settings.values["test.datum"] = "20240705120000"; }

    /// A block with a clean header and no values.
    QOVDaten& addBlock(const std::string& ticket) {
        QOVDaten& block = host.request.addBlock(ticket);
        block.setNutzdatenHeaderVersion("11");
        block.setNutzdatenVersion("2024");
        block.setEmpfaengerId("F");
        block.setEmpfaenger("9181");
        return block;
    }

    // The values agree with each other and with the header: Jahr is the version 2024, and the tax
    // number begins with the receiver 9181. Whoever changes one of them has to change its partner
    // too, or the return is no longer clean.
    QOVDaten& addCleanReturn(const std::string& ticket) {
        QOVDaten& block = addBlock(ticket);
        block.addWert(feld("Erstellungsdatum"), "20240705");
        block.addWert(feld("DatenLieferant/Name"), "Muster GmbH");
        block.addWert(feld("DatenLieferant/Strasse"), "Musterweg 1");
        block.addWert(feld("DatenLieferant/PLZ"), "80331");
        block.addWert(feld("DatenLieferant/Ort"), "München");
        block.addWert(feld("Steuerfall/Umsatzsteuervoranmeldung/Jahr"), "2024");
        block.addWert(feld("Steuerfall/Umsatzsteuervoranmeldung/Zeitraum"), "06");
        block.addWert(steuernummer, "9181081508155");
        block.addWert(kz09, "12345");
        block.addWert(feld("Steuerfall/Umsatzsteuervoranmeldung/Kz81"), "10000");
        block.addWert(feld("Steuerfall/Umsatzsteuervoranmeldung/Kz83"), "1900.00");
        return block;
    }

    int run() { return runWith(validator2024); }

    // Errors and log are emptied first, so they describe the latest run only. The request is kept,
    // and the steps are made anew each time.
    int runWith(const rt::ITRValidator& validator) {
        host.results.errors.clear();
        host.logger.lines.clear();
        UStVAProcessingSteps steps(validator, "UStVA", info);
        return host.run(steps);
    }

    /// Each error as "ticket id".
    std::vector<std::string> errors() const {
        std::vector<std::string> lines;
        for (const iface::ResultValues& error : host.results.errors) {
            lines.push_back(error.nutzdatenTicket + " " + error.id);
        }
        return lines;
    }

    test_support::FakeHost host;
    const vesk_ustva_2024::TRValidator_vesk_ustva_2024 validator2024{};
    const qov2::DataProcessingInfo info{getProcessingProperties()};
    const qov2::QOVIdentifier steuernummer = feld("Steuerfall/Umsatzsteuervoranmeldung/Steuernummer");
    const qov2::QOVIdentifier kz09 = feld("Steuerfall/Umsatzsteuervoranmeldung/Kz09");
};

TEST_F(UStVAProcessingStepsTest, ACleanRequestPassesAndNamesItsState) {
    addCleanReturn("1");
    EXPECT_EQ(run(), VESK_OK);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(host.request.parameters.verarbeitung.empfaenger, "BY");
    EXPECT_EQ(host.logger.at(1).back(), "Beende Verarbeitung von UStVA-Verarbeitung");
}

// The first block has five faults: the version has a month, the receiver differs from the tax
// number, Mandant is empty, the tax number ends in 6 instead of 5, and Kz09 differs from 12345.
// All of them are reported before the single fault of the second block.
TEST_F(UStVAProcessingStepsTest, ErrorsComeInTheOrderOfTheStepsAndStopNothing) {
    QOVDaten& first = addCleanReturn("1");
    first.setNutzdatenVersion("202401");
    first.setEmpfaenger("9182");
    first.addWert(steuernummer, "9181081508156");
    first.addWert(feld("Steuerfall/Mandant"), "");
    first.addWert(kz09, "54321");
    addCleanReturn("2").setNutzdatenVersion("2023");

    EXPECT_EQ(run(), VESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(errors(), ElementsAre("1 170", "1 80", "1 kontextLeer", "1 ungueltigeSteuernummer", "1 89", "2 170"));
    EXPECT_EQ(host.results.errors.at(0).message,
              "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy. Das Jahr yyyy muss der "
              "Jahresangabe im Steuerfallabschnitt entsprechen.");
    // The receiver is still determined although both blocks have errors.
    EXPECT_EQ(host.request.parameters.verarbeitung.empfaenger, "BY");
}

TEST_F(UStVAProcessingStepsTest, EachKindOfReturnHasItsTaxNumberAndProducerIdCompared) {
    // The blocks stay in the request, so the second round reports the first kind again. Using the
    // kind as ticket keeps the two apart.
    for (const std::string kind : {"Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}) {
        QOVDaten& block = addBlock(kind);
        block.addWert(feld("Steuerfall/" + kind + "/Steuernummer"), "3048081508155");
        block.addWert(feld("Steuerfall/" + kind + "/Kz09"), "54321");
        run();
        // Only a subset is asked for, because these blocks lack most values of a clean return and
        // may bring further errors.
        EXPECT_THAT(errors(), testing::IsSupersetOf({kind + " 80", kind + " 89"}));
    }
}

// All three faults are present from the start, and each repair uncovers the next. This fixes the
// order of the checks: tickets, then states, then header versions.
TEST_F(UStVAProcessingStepsTest, AFaultOfTheWholeRequestKeepsEveryBlockUnchecked) {
    addBlock("1");
    QOVDaten& second = addBlock("1");
    second.setEmpfaenger("2181");
    second.setNutzdatenHeaderVersion("10");

    EXPECT_EQ(run(), VESK_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG);
    second.setNutzdatenTicket("2");
    EXPECT_EQ(run(), VESK_GLOBAL_BUNDESLAENDER_UNEINHEITLICH);
    // 9281 differs from 9181 in the office but passes as the same state, so the run gets as far as
    // the header versions.
    second.setEmpfaenger("9281");
    EXPECT_EQ(run(), VESK_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(host.request.parameters.verarbeitung.empfaenger, "");
}

TEST_F(UStVAProcessingStepsTest, ATaxNumberThatTheHostHasNoRecordForIsNeitherPassedNorBlamed) {
    addCleanReturn("1");
    // Takes away one record at a time and puts it back at the end of the round, so each is shown
    // to be needed by itself.
    for (bool* hasRecord : {&host.defdaten.hasFormatierung, &host.defdaten.hasPruefziffernverfahren}) {
        *hasRecord = false;
        EXPECT_EQ(run(), VESK_GLOBAL_INTERNER_FEHLER);
        EXPECT_THAT(errors(), IsEmpty());
        // 91 are the first two digits of the tax number 9181081508155.
        EXPECT_THAT(host.logger.at(4), Contains(HasSubstr("Bundesland 91")));
        *hasRecord = true;
    }
}

TEST_F(UStVAProcessingStepsTest, Before2021TheVersionEndsIn01AndThePayloadNamesItsKind) {
    // The model lives in this function and outlasts the validator built on it. The errors are
    // returned as a copy, so nothing refers to the model afterwards.
    const auto runInYear = [&](int year) {
        test_support::SyntheticTables tables;
        tables.datenart.vz = year;
        const test_support::SyntheticModel model(tables);
        runWith(test_support::ScriptedValidator(model.datenart()));
        return errors();
    };
    QOVDaten& block = addBlock("1");

    block.setNutzdatenVersion("2021");
    EXPECT_THAT(runInYear(2021), IsEmpty());

    block.setNutzdatenVersion("2020");
    // The block is wrong twice for 2020: its version lacks the 01 (error 170) and it names no kind
    // of payload (error 150). The same form passed for 2021.
    EXPECT_THAT(runInYear(2020), ElementsAre("1 170", "1 150"));
    EXPECT_THAT(host.results.errors.at(0).message, HasSubstr("Notation: yyyy01. Das"));

    block.setNutzdatenVersion("202001");
    block.setNutzdatenArt("Akte");
    EXPECT_THAT(runInYear(2020), IsEmpty());
}

}  // namespace
}  // namespace vesk::ustva
