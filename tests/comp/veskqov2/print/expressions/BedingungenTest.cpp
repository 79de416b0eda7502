/*
 * Checks the two conditions that decide which watermark a print carries. A table lists
 * combinations of operating mode, print mode, signature and document type, each put into the
 * global variables of a fresh state. Both conditions are evaluated for each row, which also proves
 * that they never hold together there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/expressions/Bedingung_istVorschau.h"
#include "comp/veskqov2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/VariableNames.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace vesk::print2 {
namespace {

// For a client, print mode 2 gives Unterlagen if the print is signed and no mark if it is not;
// another print mode, or none, gives Vorschau whatever the signature. An unknown operating mode
// can give Vorschau but not Unterlagen. A server, a missing operating mode and the document type
// FZD give no mark, while the type KEeU changes nothing.
TEST(Bedingungen, ChooseTheWatermarkByOperatingModePrintModeAndSignature) {
    enum class Mark { None, Vorschau, Unterlagen };
    const struct {
        std::string betriebsmodus, druckmodus, signiert, typ;  // Empty for a variable that is not set.
        Mark expected;
    } cases[] = {
        {"client", "2", "ja", "", Mark::Unterlagen}, {"client", "2", "nein", "", Mark::None},
        {"client", "1", "ja", "", Mark::Vorschau},   {"client", "3", "ja", "KEeU", Mark::Vorschau},
        {"client", "", "ja", "", Mark::Vorschau},    {"unbekannt", "1", "nein", "", Mark::Vorschau},
        {"unbekannt", "2", "ja", "", Mark::None},    {"server", "1", "ja", "", Mark::None},
        {"server", "2", "ja", "", Mark::None},       {"client", "1", "ja", "FZD", Mark::None},
        {"client", "2", "ja", "FZD", Mark::None},    {"", "1", "", "", Mark::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.betriebsmodus + '|' + c.druckmodus + '|' + c.signiert + '|' + c.typ);
        test_support::FakePrintState state;
        const auto set = [&state](std::string_view name, const std::string& value) {
            if (!value.empty()) {
                state.globals->setStringVariable(name, value);
            }
        };
        set("export.veskprint.betriebsmodus", c.betriebsmodus);
        set(getVESKPRINT2_CONTEXT_PRINT_MODE(), c.druckmodus);
        set("export.steuerfall.istSigniert", c.signiert);
        set("export.dokument.typ", c.typ);

        EXPECT_EQ(Bedingung_istVorschau().evaluate(state), c.expected == Mark::Vorschau);
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(state), c.expected == Mark::Unterlagen);
    }
}

TEST(Bedingungen, EndThePrintWithoutGlobalVariables) {
    test_support::FakeHost host;
    test_support::FakePrintState state;
    state.globals = nullptr;

    EXPECT_THROW(Bedingung_istVorschau().evaluate(state), PrintException);
    EXPECT_THROW(Bedingung_nichtFuerFABestimmt().evaluate(state), PrintException);
    // Each of the two calls logs this line once before it throws, hence two equal entries. Scope 1
    // is that of the global variables.
    EXPECT_EQ(host.logger.at(4), std::vector<std::string>(2,
                                                          "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 "
                                                          "nicht zugreifen - Bedingung wird ignoriert!"));
}

}  // namespace
}  // namespace vesk::print2
