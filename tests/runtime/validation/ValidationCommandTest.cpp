/*
 * Runs ValidationCommand on a small synthetic model and checks when the rules follow the formal
 * check. The stub rules and the command write to one recording logger, so the log tells both
 * whether the rules ran and in which order. The error count in the shared result is the second
 * thing observed, and errors already in it before the run influence the decision.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/validation/ValidationCommand.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Writes its calls into the log of the run, so that their place among the other lines shows.
class LoggingRules : public IValidatorIntern {
public:
    // Keeps a reference, so the logger has to outlive the rules.
    explicit LoggingRules(ILogger& logger) : logger_(logger) {}

    void prepare(MainValidatorController& /*controller*/) const override { logger_.warn("prepare"); }
    void check(MainValidatorController& /*controller*/, const ValidierungsParameter& /*parameter*/) const override {
        logger_.warn("check");
    }

private:
    ILogger& logger_;
};

class ValidationCommandTest : public testing::Test {
protected:
    // Rules and command live for one call, but the result and the log lines belong to the fixture
    // and pile up over several calls.
    void execute(const std::string& name, const ValidierungsParameter& parameter) {
        const LoggingRules rules(logger);
        ValidationCommand(rules, parameter, model.view(), logger)
            .execute(test_support::makeDaten(model, {{"Name", name}}), {}, ergebnis);
    }

    test_support::SyntheticModel model;
    test_support::RecordingLogger logger;
    ErgebnisFacade ergebnis;
};

TEST_F(ValidationCommandTest, TheCheckModeDecidesWhetherTheRulesRun) {
    const char* const rulesRan = "warn: check";
    const char* const formalOnly = "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    const char* const formalErrors = "info: Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung";
    // An empty Name is the formal error. With Regelart::Hints it is not counted, so the rules run
    // even under RulesIfFormallyValid. The value 7, which has no named mode here, behaves like
    // Full.
    const struct {
        Pruefmodus modus;
        Regelart regelart;
        const char* name;
        int errors;
        const char* lastLine;
    } cases[] = {
        {Pruefmodus::FormalOnly, Regelart::All, "Meier", 0, formalOnly},
        {Pruefmodus::FormalOnly, Regelart::Errors, "", 1, formalOnly},
        {Pruefmodus::RulesIfFormallyValid, Regelart::All, "Meier", 0, rulesRan},
        {Pruefmodus::RulesIfFormallyValid, Regelart::All, "", 1, formalErrors},
        {Pruefmodus::RulesIfFormallyValid, Regelart::Hints, "", 0, rulesRan},
        {Pruefmodus::Full, Regelart::All, "", 1, rulesRan},
        {Pruefmodus{7}, Regelart::All, "", 1, rulesRan},
    };
    // Warnings are recorded although just Info is enabled; otherwise the expected "warn: check"
    // could not appear.
    logger.enabled = {test_support::RecordingLogger::Level::Info};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Without this reset the error of one case would be counted in the next and could stop its
        // rules. The log is not cleared, hence the comparison with its last line.
        ergebnis = {};
        execute(c.name, {.pruefmodus = c.modus, .regelart = c.regelart});
        EXPECT_EQ(ergebnis.getAnzahlFehler(), c.errors);
        EXPECT_EQ(logger.lines.back(), c.lastLine);
    }
}

TEST_F(ValidationCommandTest, ErrorsOfEarlierStepsCountAsFormalErrors) {
    logger.enabled = {};
    // "Meier" passes the formal check, so this error, added beforehand, is what keeps the rules
    // from running.
    ergebnis.addFehler("Kopf", "1", RtExternalIdentifier("", {}, kNoUsb), "Fehler");
    execute("Meier", {.pruefmodus = Pruefmodus::RulesIfFormallyValid});
    EXPECT_THAT(logger.lines, testing::IsEmpty());
}

TEST_F(ValidationCommandTest, AToleratedErrorDoesNotStopTheRules) {
    test_support::SyntheticTables tables;
    // The format has to be changed before the model is built from the tables. The data must then
    // come from that same model, not from the fixture's.
    tables.feld("Name").format = &test_support::synthetic::kIdNr;
    const test_support::SyntheticModel idNrModel(tables);
    const LoggingRules rules(logger);
    const ValidierungsParameter parameter{.pruefmodus = Pruefmodus::RulesIfFormallyValid};
    ValidationCommand(rules, parameter, idNrModel.view(), logger)
        .execute(test_support::makeDaten(idNrModel, {{"Name", "01234567812"}}), {}, ergebnis);

    // The error is counted and the rules still run, so a count above zero does not by itself stop
    // them. Compare the previous test, where one error does.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 1);
    EXPECT_THAT(logger.lines, testing::Contains("warn: check"));
}

TEST_F(ValidationCommandTest, TheLogShowsBothPhases) {
    execute("Meier", {});
    // ElementsAre needs the complete list of lines, so the iterator messages have to go first.
    // StartsWith leaves the end of a line open, as for the two lines that report how long a phase
    // took.
    std::erase_if(logger.lines, [](const std::string& line) { return line.find("Iterator") != std::string::npos; });
    EXPECT_THAT(logger.lines, ElementsAre("debug: Starte die formale Pruefung", StartsWith("trace: Field == /"),
                                          StartsWith("trace: Die formale Pruefung benoetigt "),
                                          "info: Starte alleRegeln", "warn: prepare", "warn: check",
                                          StartsWith("trace: Die Validierung der neuen Schnittstelle benoetigt ")));
}

}  // namespace
}  // namespace tolvarrules_54_0
