/*
 * Checks the log functions, the scope tracer and the adapter that passes messages of the rule
 * runtime on to the host's logger. All of them end in the logger of a FakeHost, which records
 * pairs of level and text, so the tests compare levels as well as wording. A FakeHost therefore
 * has to be set up before the first line is logged.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/logging/QovLoggerAdapter.h"
#include "comp/veskqov2/logging/ScopeTracer.h"
#include "tests/support/FakeHost.h"

namespace vesk::qov2 {
namespace {

using test_support::FakeHost;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(Log, JoinsThePartsOfWantedLinesOnly) {
    FakeHost host;
    host.logger.lowestLevel = 2;
    logDebug("unwanted");
    // Parts of different types are joined without separators of their own; the number appears as
    // plain 20000, and the blank before -2 is a part itself.
    logInfo(std::string("Block "), std::size_t{20000}, ' ', -2);
    logWarning("w");
    logError("e");
    EXPECT_THAT(host.logger.lines, ElementsAre(Pair(2, "Block 20000 -2"), Pair(3, "w"), Pair(4, "e")));
}

TEST(Log, DropsLinesWithoutALogger) {
    FakeHost host;
    host.hasLogger = false;
    // Its closing line is due at the end of the test, after the check, so the tracer has to cope
    // with the absent logger twice.
    const ScopeTracer tracer(LogLevel::Info, "scope");
    logError("lost");
    EXPECT_THAT(host.logger.lines, IsEmpty());
}

TEST(ScopeTracer, ClosesItsBracketWhenAnExceptionLeaves) {
    FakeHost host;
    const auto fail = [] {
        const ScopeTracer tracer(LogLevel::Info, "a::b");
        throw std::runtime_error("failed");
    };
    // EXPECT_THROW catches the exception, so the stack is unwound and the tracer's destructor
    // writes the closing line.
    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_THAT(host.logger.lines, ElementsAre(Pair(2, "{{ >>a::b<<"), Pair(2, "}} >>a::b<<")));
}

TEST(QovLoggerAdapter, PrefixesEachLineAndMapsItsLevel) {
    FakeHost host;
    QovLoggerAdapter adapter(&host.context);
    // The six methods share four levels: info is lowered to the debug level 1, and fatal is
    // reported like error as 4.
    adapter.debug("d");
    adapter.info("i");
    adapter.trace("t");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    EXPECT_THAT(host.logger.lines, ElementsAre(Pair(1, "QOV  d"), Pair(1, "QOV  i"), Pair(0, "QOV  t"),
                                               Pair(3, "QOV  w"), Pair(4, "QOV  e"), Pair(4, "QOV  f")));
}

TEST(QovLoggerAdapter, DetailSwitchesFollowTheSetting) {
    FakeHost host;
    // Asks new adapters each time, because an adapter keeps its first answer. An absent setting
    // counts as off.
    EXPECT_FALSE(QovLoggerAdapter(&host.context).isDebugEnabled() || QovLoggerAdapter(&host.context).isTraceEnabled());
    host.settings.values["regeln.protokoll"] = "false";
    EXPECT_FALSE(QovLoggerAdapter(&host.context).isDebugEnabled() || QovLoggerAdapter(&host.context).isTraceEnabled());
    host.settings.values["regeln.protokoll"] = "true";
    EXPECT_TRUE(QovLoggerAdapter(&host.context).isDebugEnabled() && QovLoggerAdapter(&host.context).isTraceEnabled());

    // The value is still "true" here, but without a settings object it cannot be reached, and the
    // switch falls back to off.
    host.settingsOffer = test_support::Offer::NullObject;
    EXPECT_FALSE(QovLoggerAdapter(&host.context).isDebugEnabled());
}

// The runtime asks around every rule; one check must see one answer.
TEST(QovLoggerAdapter, KeepsTheSettingAsFirstAskedForItsWholeRun) {
    FakeHost host;
    host.settings.values["regeln.protokoll"] = "true";
    const QovLoggerAdapter adapter(&host.context);
    // This first question fixes the answer for both switches: isDebugEnabled is asked only after
    // the change and still says true, while a new adapter reads "false".
    EXPECT_TRUE(adapter.isTraceEnabled());
    host.settings.values["regeln.protokoll"] = "false";
    EXPECT_TRUE(adapter.isDebugEnabled() && adapter.isTraceEnabled());
    EXPECT_FALSE(QovLoggerAdapter(&host.context).isDebugEnabled());
}

}  // namespace
}  // namespace vesk::qov2
