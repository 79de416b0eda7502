/*
 * Drives the validation step with a scripted validator, whose `check` callback sees the
 * parameters, block and conditions that the step passes on and can add findings or throw. The step
 * chooses the rules and the reference date, calls the validator, may look for empty contexts, and
 * turns the findings into a result code, log lines and results at the host. Tests set the callback
 * and the request's parameters before they run the step, and read the host afterwards. The
 * fixture's block, model and host are shared by the runs within one test.
 */
#include <optional>
#include <stdexcept>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/data/QOVErklDaten.h"
#include "comp/veskqov2/steps/validation/CheckFreigabedatumPruefen.h"
#include "comp/veskqov2/steps/validation/QovValidator.h"
#include "runtime/validation/ValidatorException.h"
#include "runtime/values/date/GermanTime.h"
#include "tests/support/DateTimes.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace util;
using test_support::FakeLogger;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Call = test_support::ScriptedValidator::Call;

class QovValidatorTest : public testing::Test {
protected:
    // An empty value means that no test date is set. Without the entry each run would log that the
    // setting is unknown.
    QovValidatorTest() { host.settings.values["test.datum"] = ""; }

    int run(bool leereKontextePruefen = true) { return runOn(block, leereKontextePruefen); }

    // Builds a new step each time and clears the log first, so an expectation on the log sees the
    // latest run alone. The host's results are not cleared.
    int runOn(QOVDaten& daten, bool leereKontextePruefen = true) {
        QovValidator step(validator, leereKontextePruefen);
        host.logger.lines.clear();
        return host.run(step, daten);
    }

    bool evaluate(const rt::IApplikationsBed& bedingung) {
        rt::IdentifierSet none;
        // Takes what the condition writes to the logger it is handed; the expectations read
        // host.logger instead.
        test_support::RecordingLogger logger;
        return bedingung.evaluate(block, name, none, none, logger);
    }

    test_support::FakeHost host;
    // These references point into host, and validator uses model, so the order of the members
    // matters.
    test_support::FakeParameters& parameters = host.request.parameters;
    QOVDaten& block = host.request.addBlock("T1");
    const test_support::SyntheticModel model;
    test_support::ScriptedValidator validator{model.datenart()};
    const QOVIdentifier name{"/Akte/Name", {1, 1}};
};

TEST_F(QovValidatorTest, TheFlagsOfTheRequestSelectTheRules) {
    // Without either flag the error rules still run. Hints alone replace the errors, and both
    // flags together select all rules.
    const std::tuple<bool, bool, rt::Regelart> cases[] = {{false, false, rt::Regelart::Errors},
                                                          {true, false, rt::Regelart::Errors},
                                                          {false, true, rt::Regelart::Hints},
                                                          {true, true, rt::Regelart::All}};
    std::optional<rt::Regelart> regelart;
    validator.check = [&](const Call& call) {
        regelart = call.parameter.regelart;
        EXPECT_EQ(call.parameter.pruefmodus, rt::Pruefmodus::Full);
        // The validator gets the very block of the request, not a copy or a wrapper.
        EXPECT_EQ(&call.daten, &block);
    };
    for (const auto& [validate, checkHints, expected] : cases) {
        parameters.validate = validate;
        parameters.checkHints = checkHints;
        EXPECT_EQ(run(), VESK_OK);
        EXPECT_EQ(regelart, expected);
    }
    EXPECT_THAT(host.logger.at(1), ElementsAre("Beende Validierung: Keine Fehler gefunden"));
}

TEST_F(QovValidatorTest, TodayIsTheGermanTimeOrTheTestDate) {
    // 23:00 on 30 June is 01:00 on 1 July in German summer time, two hours ahead of UTC, so the
    // expected day and month both differ from the clock's.
    const rt::FixedClock clock(test::at("2024-06-30 23:00:00"));
    rt::DateTime today;
    validator.check = [&](const Call& call) { today = call.parameter.stichtag; };

    host.settings.values["test.datum"] = "20240315120000";
    EXPECT_EQ(run(), VESK_OK);
    EXPECT_EQ(today, test::at("2024-03-15 12:00:00"));

    // Without a settings object the step falls back to the clock silently. With one that lacks the
    // entry it falls back as well, but logs a line at level 2.
    host.settingsOffer = test_support::Offer::NullObject;
    EXPECT_EQ(run(), VESK_OK);
    EXPECT_EQ(today, test::at("2024-07-01 01:00:00"));
    EXPECT_THAT(host.logger.at(2), IsEmpty());

    host.settingsOffer = test_support::Offer::Object;
    host.settings.values.clear();
    EXPECT_EQ(run(), VESK_OK);
    EXPECT_THAT(host.logger.at(2), ElementsAre("Die Einstellung 'test.datum' ist unbekannt."));
}

TEST_F(QovValidatorTest, StopsBeforeTheRulesForABadTestDateOrWithoutTaxNumberData) {
    validator.check = [](const Call&) { ADD_FAILURE() << "the rules ran"; };

    // The date part is valid; hour 99, minute 61 and second 61 are not.
    host.settings.values["test.datum"] = "20240315996161";
    EXPECT_EQ(run(), VESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG);
    EXPECT_THAT(host.logger.at(4), ElementsAre(StartsWith("Fehler beim Auswerten des Test-Datums '20240315996161': ")));

    host.settings.values["test.datum"] = "20240315120000";
    parameters.testfall = false;
    EXPECT_EQ(run(), VESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT);

    // The request is still not a test case. Emptying the date lifts the refusal, so the run gets
    // as far as the missing data.
    host.settings.values["test.datum"] = "";
    host.stepContext.defdaten = nullptr;
    EXPECT_EQ(run(), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.logger.at(4), testing::SizeIs(1));
}

TEST_F(QovValidatorTest, EmptyContextsCountAsErrorsAndHintsDoNot) {
    // An empty value at /Akte/Name is no finding, while the same at /Anlage is an empty context.
    block.addWert(name, "");
    block.addWert(QOVIdentifier("/Anlage", {2}), "");
    // The hint is added in both runs, so the second shows that an error outranks a hint in the
    // result code.
    validator.check = [&](const Call& call) { call.ergebnis.addHinweis("Regel", "1", name, "Hinweis"); };

    EXPECT_EQ(run(/*leereKontextePruefen=*/false), VESK_GLOBAL_HINWEISE);
    EXPECT_THAT(host.logger.at(2), ElementsAre("Es wurden 1 Hinweise gefunden"));

    EXPECT_EQ(run(), VESK_GLOBAL_PRUEF_FEHLER);
    const std::string path = "/Tolvar[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Anlage[2]";
    const std::string message = "Der Kontext '" + path + "' ist leer.";
    // The path is put in front by the block, and firstIndex repeats the identifier's index 2.
    EXPECT_THAT(host.results.errors, ElementsAre(iface::ResultValues{.nutzdatenTicket = "T1",
                                                                     .feldPfad = path,
                                                                     .firstIndex = "2",
                                                                     .regelName = "formalePruefung",
                                                                     .id = "kontextLeer",
                                                                     .message = message}));

    // The empty context and the validator's error are counted together, which gives 2.
    validator.check = [&](const Call& call) { call.ergebnis.addFehler("Regel", "2", name, "Fehler"); };
    EXPECT_EQ(run(), VESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(host.logger.at(2), ElementsAre(message, "Es wurden 2 Plausibilisierungsfehler gefunden"));
}

TEST_F(QovValidatorTest, AFailureInTheSearchForEmptyContextsStops) {
    // Makes the search fail at the point where it asks the block for the path of the empty
    // context. The step turns this exception into a code, unlike a std::runtime_error from the
    // validator.
    struct Unplaceable : QOVDaten {
        std::string getPfad(const rt::IIdentifier* /*feld*/) const override { throw std::runtime_error("kein Pfad"); }
    } broken;
    broken.addWert(QOVIdentifier("/Anlage", {1}), "");

    EXPECT_EQ(runOn(broken), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/Anlage\" : kein Pfad"));
}

TEST_F(QovValidatorTest, FindingsOfATaxReturnKeepTicketAndPrivateKennnummer) {
    QOVErklDaten erklaerung;
    erklaerung.setNutzdatenTicket("T2");
    // The number is stored under the identifier at which the error is raised below; that is how
    // the result finds it. Ticket T2 differs from the fixture's T1, so it must come from the block
    // being checked.
    erklaerung.insertPrivateKennnummer(name, "K-9");
    validator.check = [&](const Call& call) { call.ergebnis.addFehler("Regel", "2", name, "Fehler"); };

    EXPECT_EQ(runOn(erklaerung), VESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(host.results.errors.at(0).nutzdatenTicket, "T2");
    EXPECT_EQ(host.results.errors.at(0).privateKennnummer, "K-9");
}

TEST_F(QovValidatorTest, CatchesAValidatorExceptionAndLetsOthersPass) {
    validator.check = [](const Call&) { throw rt::ValidatorException("Bedingung fehlt"); };
    EXPECT_EQ(run(), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.logger.at(4), ElementsAre("Aufruf des Validators scheiterte: Bedingung fehlt"));

    // An exception of another type is not turned into a code and reaches the caller of the step.
    validator.check = [](const Call&) { throw std::runtime_error("anders"); };
    EXPECT_THROW(run(), std::runtime_error);
}

TEST_F(QovValidatorTest, TheReleaseDateRulesAreSkippedOnRequestUnlessAnOrdinaryProducerSends) {
    const FakeLogger::Line off{2, "Pruefungen zum Freigabedatum werden deaktiviert"};
    const FakeLogger::Line on{3, "Pruefungen zum Freigabedatum werden nicht deaktiviert"};
    // `applies` tells whether the release date rules run. The ID matters when skipping is asked
    // for and data is sent: " 0222x" reads as 222 and is exempt, while "11" does not match the
    // start of 111. 4294967407 is 2^32 + 111 and would pass as 111 if cut to 32 bits, so it is
    // refused as a number.
    const struct {
        bool skip;
        bool send;
        std::string herstellerId;
        bool applies;
        std::vector<FakeLogger::Line> log;
    } cases[] = {
        {false, false, "111", true, {}},
        {true, false, "abc", false, {off}},
        {true, true, "111", false, {off}},
        {true, true, " 0222x", false, {off}},
        {true, true, "11", true, {on}},
        {true, true, "0", true, {on}},
        {true, true, "abc", true, {{4, "Die Hersteller-ID abc ist nicht numerisch"}, on}},
        {true, true, "4294967407", true, {{4, "Die Hersteller-ID 4294967407 ist nicht numerisch"}, on}},
    };
    // The trailing comma leaves an empty entry, which must not exempt the ID 0.
    host.settings.values["hersteller.ausgenommen"] = "111, 222,";
    // The whole log is compared below, so the step's lines at level 1 have to stay out.
    host.logger.lowestLevel = 2;
    std::optional<bool> applies;
    validator.check = [&](const Call& call) {
        applies = evaluate(*call.bedingungen.at("VESK_DV_Freigabedatum_pruefen"));
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.herstellerId);
        parameters.skipReleaseDateCheck = entry.skip;
        parameters.send = entry.send;
        parameters.transferDaten.herstellerId = entry.herstellerId;
        run();
        EXPECT_EQ(applies, entry.applies);
        EXPECT_EQ(host.logger.lines, entry.log);
    }

    // A condition that no step has supplied with data answers true, so the rules apply, and logs
    // an error.
    EXPECT_TRUE(evaluate(CheckFreigabedatumPruefen()));
    EXPECT_EQ(host.logger.lines.back(), FakeLogger::Line(4, "Kontrolldaten nicht verfuegbar"));
}

TEST_F(QovValidatorTest, ALaterConditionTakesOverItsNameAndSeesTheBlockItself) {
    struct IsTheCheckedBlock : QovApplikationsbedingung {
        bool evaluate(const rt::IDaten& daten, const rt::IIdentifier& /*feld*/, rt::IdentifierSet& /*workingSet*/,
                      const rt::IdentifierSet& /*faulty*/, rt::ILogger& /*logger*/) const override {
            // Compares addresses: the condition must be given the block that is checked, not a
            // wrapper around it.
            return &daten == getBlock();
        }
    };
    parameters.skipReleaseDateCheck = true;
    bool holds = false;
    validator.check = [&](const Call& call) {
        holds = evaluate(*call.bedingungen.at("VESK_DV_Freigabedatum_pruefen"));
    };
    // Built here rather than through run(), which offers no way to add a condition before the step
    // runs.
    QovValidator step(validator, true);
    step.addApplikationsbedingung("VESK_DV_Freigabedatum_pruefen", std::make_unique<IsTheCheckedBlock>());

    host.run(step, block);
    EXPECT_TRUE(holds);
}

}  // namespace
}  // namespace vesk::qov2
