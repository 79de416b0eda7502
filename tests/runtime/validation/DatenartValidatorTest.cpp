/*
 * Runs a complete DatenartValidator with rules that address a field by its code name. findingsOf
 * hands over the delivered data, one condition and a logger, and returns what the result facade
 * gathered. The two cases differ in the annotations of the model: in one, data and findings use
 * external names, in the other the code names go through unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/validation/DatenartValidator.h"
#include "tests/runtime/validation/References.h"
#include "tests/support/CheckedBlock.h"
#include "tests/support/CodeNameTables.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;

constexpr const char* kExternalPath = "/Akte/bs:ass.fix/de:wert.netto";

/// Reports the first value, by its code name, as a hint and as an info, and tells whether it knows a condition.
class CodeNameRules : public IValidatorIntern {
public:
    void prepare(MainValidatorController& /*controller*/) const override {}
    void check(MainValidatorController& controller, const ValidierungsParameter& /*parameter*/) const override {
        // The open layer of the reference below takes its index from level 2 of this state, which
        // is 1, so the value read is the one at {1, 1, 1}.
        const IterationState state({kNoUsb, 1, 1, 1});
        const bool hasCondition = controller.getValueStore().findApplikationsbedingung("immer") != nullptr;
        for (const ResultKind kind : {ResultKind::Hint, ResultKind::Info}) {
            controller.beginRule("regel", kind, false);
            // The id carries whether the condition was found, and the text carries the value, so
            // one finding shows both to the caller.
            controller.reportError("de__cowert__ptnetto", state, hasCondition ? "mit" : "ohne",
                                   controller.getString(state, reference("de__cowert__ptnetto@-2@1@e@1")).getText());
        }
    }
};

class Always : public IApplikationsBed {
public:
    bool evaluate(const IDaten& /*daten*/, const IIdentifier& /*feld*/, IdentifierSet& /*workingSet*/,
                  const IdentifierSet& /*faulty*/, ILogger& /*logger*/) const override {
        return true;
    }
};

// The condition is passed by address and therefore has to live until check returns.
std::vector<Ergebnis> findingsOf(const DatenartValidator& validator, const IDaten& daten) {
    const Always always;
    ErgebnisFacade ergebnis;
    RecordingLogger logger;
    validator.check(daten, {{"immer", &always}}, ergebnis, {}, logger);
    return ergebnis.getErgebnisse();
}

TEST(DatenartValidatorTest, AModelWithCodeNamesIsCheckedAndShownUnderExternalNames) {
    const SyntheticModel model(codeNameTables());
    const DatenartValidator validator(model.datenart(), model.view(), std::make_unique<CodeNameRules>());
    // The model exposed to callers must know the field by its external path, not just by the code
    // name used in the tables.
    EXPECT_NE(findMetaFeld(validator.getMetaDatenartVZApp(), kExternalPath), nullptr);

    // The x fails the formal check and produces the error, which comes ahead of the two rule
    // findings for the 7.
    const std::vector<Ergebnis> findings =
        findingsOf(validator, makeDaten(model, {{kExternalPath, "7", {1, 1, 1}}, {kExternalPath, "x", {1, 2, 1}}}));
    ASSERT_EQ(findings.size(), 3U);
    EXPECT_EQ(findings[0].kind, ResultKind::Error);
    EXPECT_EQ(findings[0].feld, RtExternalIdentifier(kExternalPath, {1, 2, 1}, kNoUsb));
    EXPECT_THAT(findings[0].text, testing::HasSubstr("de:wert.netto"));
    EXPECT_EQ(findings[1].kind, ResultKind::Hint);
    EXPECT_EQ(findings[2].kind, ResultKind::Info);
    // The rule reported under the code name, but the finding shows the external path. The id is
    // ohne because the condition handed over is not visible to the rules of such a model.
    for (const Ergebnis& hit : std::span(findings).subspan(1)) {
        EXPECT_EQ(hit.feld, RtExternalIdentifier(kExternalPath, {1, 1, 1}, kNoUsb));
        EXPECT_EQ(hit.text, "7");
        EXPECT_EQ(hit.id, "ohne");
    }
}

TEST(DatenartValidatorTest, WithoutTheAnnotationNamesAndConditionsPassAsTheyAre) {
    // Replacing the annotations takes away the one that switches code names on; the rest of the
    // tables stays as in the case above.
    static constexpr AnnotationEintrag kOther[] = {{"andere", "1"}};
    SyntheticTables tables = codeNameTables();
    tables.datenart.annotationen = kOther;
    const SyntheticModel model(tables);
    const DatenartValidator validator(model.datenart(), model.view(), std::make_unique<CodeNameRules>());
    // Comparing addresses proves that the validator exposes the given model itself and not a
    // converted copy.
    EXPECT_EQ(&validator.getMetaDatenartVZApp(), &model.datenart());

    const std::vector<Ergebnis> findings = findingsOf(validator, makeDaten(model, {Value{"de__cowert__ptnetto", "7"}}));
    ASSERT_EQ(findings.size(), 2U);
    // The finding keeps the code name, and this time the condition is found.
    EXPECT_EQ(findings[0].feld.getName(), "/Akte/bs__coass__ptfix/de__cowert__ptnetto");
    EXPECT_EQ(findings[0].id, "mit");
}

}  // namespace
}  // namespace tolvarrules_54_0
