/*
 * Tests the step that checks whether the blocks of one request fit together. It compares the first
 * block with each later one and runs a list of comparisons for every such pair, first the state of
 * the recipient, then the header version. A code that stops processing ends the comparing at once.
 * The fixture builds the step and its host anew for each test, which then adds its blocks and runs
 * the step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/steps/request/CheckSammeldaten.h"
#include "comp/veskqov2/steps/request/CompareBundesland.h"
#include "comp/veskqov2/steps/request/CompareContent.h"
#include "tests/support/FakeHost.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace test_support;
using namespace util;
using testing::ElementsAre;

constexpr int kStatesDiffer = VESK_GLOBAL_BUNDESLAENDER_UNEINHEITLICH;
constexpr int kVersionsDiffer = VESK_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH;

struct CheckSammeldatenTest : testing::Test {
    static std::unique_ptr<NutzdatenComparisons> makeComparisons() {
        // The order decides which code is returned when a pair differs in both respects: the state
        // is compared first.
        auto comparisons = std::make_unique<NutzdatenComparisons>("Vergleich");
        comparisons->add(std::make_unique<CompareBundesland>(kStatesDiffer));
        comparisons->add(
            std::make_unique<CompareContent>("@version", &QOVDaten::getNutzdatenHeaderVersion, kVersionsDiffer));
        return comparisons;
    }

    // The default version keeps the headers equal, so a test that gives none can fail only by its
    // recipients.
    void addBlock(const char* id, const char* empfaenger, const char* version = "11") {
        QOVDaten& block = host.request.addBlock("");
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        block.setNutzdatenHeaderVersion(version);
    }

    FakeHost host;
    CheckSammeldaten step{makeComparisons()};
};

TEST_F(CheckSammeldatenTest, OfficesAndTheCodeOfOneStateAgree) {
    addBlock("F", "9181");
    addBlock("F ", " 9201");
    addBlock("L", "BY\n");
    EXPECT_EQ(host.run(step), VESK_OK);
    // Three blocks make two comparisons, the first block with the second and the first with the
    // third.
    EXPECT_THAT(host.logger.at(1),
                ElementsAre("Beginne Sammeldaten-Checks", "Beginne Vergleich", "Beende Vergleich, Ergebnis: VESK_OK",
                            "Beginne Vergleich", "Beende Vergleich, Ergebnis: VESK_OK",
                            "Beende Sammeldaten-Checks, Rueckgabe: VESK_OK"));
    EXPECT_THAT(host.logger.at(4), testing::IsEmpty());
}

TEST_F(CheckSammeldatenTest, BlanksDoNotHideASecondStateWhichEndsAllComparing) {
    addBlock("F", " 2181");
    // This block differs in its version too, but the state ends the step before the version is
    // compared. The third block is never reached either, so a single line is logged.
    addBlock("F", " 2202", "12");
    addBlock("F", "9181");
    EXPECT_EQ(host.run(step), kStatesDiffer);
    EXPECT_THAT(
        host.logger.at(4),
        ElementsAre(R"(Die angegebenen Werte "2181" und: "2202" im Empfaenger gehoeren nicht zum selben Bundesland)"));
}

TEST_F(CheckSammeldatenTest, AnOfficeThatIsNoNumberIsOnlyLogged) {
    addBlock("F", "X181");
    addBlock("F", "9181");
    addBlock("F", "2181", "12");
    // Each pair logs the office that is no number and then goes on to the version, which is why
    // the third block's "12" decides the result.
    EXPECT_EQ(host.run(step), kVersionsDiffer);
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Ein angegebender Empfaenger ist nicht numerisch (X181\" oder: \"9181)",
                            "Ein angegebender Empfaenger ist nicht numerisch (X181\" oder: \"2181)",
                            R"(Die angegebenen Werte "11" und: "12" in @version sind nicht einheitlich)"));
}

TEST_F(CheckSammeldatenTest, OfficesCannotBeComparedWithoutDefinitionData) {
    // Relating the office 9181 to the state code "BY" needs the definition data, so the step must
    // fail and not report a difference.
    host.stepContext.defdaten = nullptr;
    addBlock("L", "BY");
    addBlock("F", "9181");
    EXPECT_EQ(host.run(step), VESK_GLOBAL_INTERNER_FEHLER);
}

TEST_F(CheckSammeldatenTest, CountsItselfAndItsComparisons) {
    EXPECT_EQ(step.countSteps(typeid(CheckSammeldaten).name()), 1);
    // The step passes the question on to its comparisons and so finds the one inside its list.
    EXPECT_EQ(step.countSteps(typeid(CompareContent).name()), 1);
}

}  // namespace
}  // namespace vesk::qov2
