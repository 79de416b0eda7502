/*
 * Runs small trees of processing steps through a fake host and checks what comes out of them:
 * result codes, log lines and progress calls. A leaf step answers the number in the block's
 * ticket, so a test scripts a whole run by the tickets it adds. The loop hands each block to its
 * list of steps, and the codes are merged on the way up until one of them stops the run. Blocks
 * have to be added before the host runs the tree.
 */
#include <gmock/gmock.h>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/Composite.h"
#include "comp/veskqov2/steps/LoopNutzdaten.h"
#include "tests/support/FakeHost.h"

namespace vesk::qov2 {
namespace {

using test_support::FakeHost;
using test_support::Offer;
using testing::ElementsAre;
using testing::IsEmpty;
using Progress = FakeHost::Progress;

constexpr int kErrors = util::VESK_GLOBAL_PRUEF_FEHLER;
constexpr int kHints = util::VESK_GLOBAL_HINWEISE;
constexpr int kStop = util::VESK_IO_PARSE_FEHLER;
constexpr int kOtherStop = util::VESK_IO_FEHLER;

/// Answers the code that is the block's ticket, and logs its label.
struct TicketStep : INutzdatenProcessingStep {
    std::string label;

    explicit TicketStep(std::string text) : label(std::move(text)) {}

    int run(const iface::IProcessingParameters&, QOVDaten& block, const StepContext&,
            iface::IResultCollector&) override {
        logDebug(label);
        // std::stoi would throw on a ticket that is no number; addBlocks keeps to this by writing
        // each ticket with std::to_string.
        return std::stoi(block.getNutzdatenTicket());
    }
};

// An empty name leaves out the "Beginne" and "Beende" lines, so such a loop logs just the labels
// of its steps.
std::unique_ptr<LoopNutzdaten> makeLoop(const std::string& name) {
    auto steps = std::make_unique<NutzdatenProcessingSteps>(name);
    steps->add(std::make_unique<TicketStep>("a"));
    steps->add(std::make_unique<TicketStep>("b"));
    return std::make_unique<LoopNutzdaten>(std::move(steps));
}

void addBlocks(FakeHost& host, std::initializer_list<int> codes) {
    for (const int code : codes) {
        host.request.addBlock(std::to_string(code));
    }
}

TEST(StepResults, TheGraverCodeWinsAndTheFirstStoppingCodeStays) {
    const int next[] = {0, kHints, kErrors, kOtherStop};
    // Each row lists the results for the four codes of `next`, in that order. kHints followed by
    // kErrors gives kErrors, but kStop followed by kOtherStop stays kStop.
    const std::pair<int, std::array<int, 4>> rows[] = {
        {0, {0, kHints, kErrors, kOtherStop}},
        {kHints, {kHints, kHints, kErrors, kOtherStop}},
        {kErrors, {kErrors, kErrors, kErrors, kOtherStop}},
        {kStop, {kStop, kStop, kStop, kStop}},
    };
    for (const auto& [accumulated, expected] : rows) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(combineResults(accumulated, next[i]), expected[i]) << accumulated << ' ' << next[i];
        }
    }
}

TEST(StepTree, FindingsLetEveryStepRunForEveryBlock) {
    for (const Offer offer : {Offer::Object, Offer::NullObject, Offer::NoFactory}) {
        FakeHost host;
        host.progressOffer = offer;
        addBlocks(host, {kErrors, kHints, 0});
        EXPECT_EQ(host.run(*makeLoop("")), kErrors);
        EXPECT_THAT(host.logger.at(1), ElementsAre("a", "b", "a", "b", "a", "b"));
        // Three blocks give four calls, one before each block and one at the end. The other two
        // offers give the loop no progress object, and it must run all the same.
        EXPECT_EQ(host.progress.size(), offer == Offer::Object ? 4U : 0U);
    }
}

TEST(StepTree, AStoppingCodeEndsEveryEnclosingLoop) {
    FakeHost host;
    addBlocks(host, {kErrors, kStop, 0});
    ProcessingSteps tree("Anfrage");
    tree.add(makeLoop("Block"));
    tree.add(makeLoop("Nie"));

    // The second block's code stops step "b" for that block, the third block and the whole loop
    // "Nie", and it replaces the kErrors gathered from the first block.
    EXPECT_EQ(host.run(tree), kStop);
    EXPECT_THAT(host.logger.at(1),
                ElementsAre("Beginne Verarbeitung von Anfrage", "Beginne Verarbeitung von Block", "a", "b",
                            "Beende Verarbeitung von Block", "Beginne Verarbeitung von Block", "a",
                            "Beende Verarbeitung von Block", "Beende Verarbeitung von Anfrage"));
    // The last call reports 3 of 3 although the loop ended in the second block, so a progress
    // display still reaches its end.
    EXPECT_THAT(host.progress, ElementsAre(Progress{30, 0, 3}, Progress{30, 1, 3}, Progress{30, 3, 3}));
}

TEST(StepTree, TheLoopNeedsAListOfBlocksThoughItMayBeEmpty) {
    FakeHost host;
    EXPECT_EQ(host.run(*makeLoop("")), util::VESK_GLOBAL_ILLEGAL_STATE);
    EXPECT_THAT(host.logger.at(4),
                ElementsAre("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
    EXPECT_THAT(host.progress, IsEmpty());

    // Asking for the blocks creates the empty list, which is what separates this run from the one
    // above.
    host.request.blocks();
    EXPECT_EQ(host.run(*makeLoop("")), 0);
    EXPECT_THAT(host.progress, ElementsAre(Progress{30, 0, 0}));
}

TEST(StepTree, CountsStepsOfAClassButNoComposites) {
    ProcessingSteps tree("");
    tree.add(makeLoop(""));
    tree.add(makeLoop(""));
    // Two loops with two steps each make 4. The lists inside the loops count as 0, while the loops
    // count themselves.
    EXPECT_EQ(tree.countSteps(typeid(TicketStep).name()), 4);
    EXPECT_EQ(tree.countSteps(typeid(LoopNutzdaten).name()), 2);
    EXPECT_EQ(tree.countSteps(typeid(NutzdatenProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace vesk::qov2
