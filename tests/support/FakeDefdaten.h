/*
 * Copies the host's state table into changeable objects and answers questions about tax numbers
 * from them. The constructor turns the rows of `kStates` into map entries, each with its notation
 * and check-digit procedure, and the getters read that map anew at each call. A change that a test
 * makes to a field therefore shows in the next answer. Notations and procedures are handed out by
 * reference, so they last no longer than their map entry.
 */
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/defdaten/StateTable.h"
#include "runtime/interfaces/data/IDefdatenSteuernummer.h"

namespace test_support {

struct FakeFormatierung : tolvarrules_54_0::IFormatierung {
    int stellenFinanzamt = 2;
    int stellenBezirk = 3;
    int stellenUnterscheidungsnummer = 4;
    std::string trenner[4];

    explicit FakeFormatierung(const vesk::host::Notation& notation)
        : stellenFinanzamt(notation.officeDigits),
          stellenBezirk(notation.districtDigits),
          stellenUnterscheidungsnummer(notation.distinguishingDigits) {
        // The target has room for four separators, and the copy does not check this, so a notation
        // must not bring more.
        std::ranges::copy(notation.separators, trenner);
    }

    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    // The check digit takes one place in every state here, so unlike the other widths it has no
    // field to change.
    int getStellen3() const override { return 1; }
    int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer; }
    const std::string& getTrenner1() const override { return trenner[0]; }
    const std::string& getTrenner2() const override { return trenner[1]; }
    const std::string& getTrenner3() const override { return trenner[2]; }
    const std::string& getTrenner4() const override { return trenner[3]; }
};

struct FakeVerfahren : tolvarrules_54_0::IPruefziffernverfahrenDefinition {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;

    FakeVerfahren(std::string name, std::vector<int> faktoren, std::vector<int> summanden = {})
        : name(std::move(name)), faktoren(std::move(faktoren)), summanden(std::move(summanden)) {}

    // Copies the table's numbers into vectors of its own, because the getters must return
    // references to `std::vector<int>`.
    explicit FakeVerfahren(const vesk::host::CheckDigitProcedure& procedure)
        : name(procedure.name),
          faktoren(procedure.factors.begin(), procedure.factors.end()),
          summanden(procedure.summands.begin(), procedure.summands.end()) {}

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

/// The host's tax-number table, open for a test to change. Every office of a known state exists, the districts 998
/// and 999 are barred, and all of Berlin has one procedure. 9181081508155 is a valid number, 181/815/08155@91 its
/// display form.
struct FakeDefdaten : tolvarrules_54_0::IDefdatenSteuernummer {
    struct Land {
        std::string kuerzel;
        FakeFormatierung formatierung;
        FakeVerfahren verfahren;
    };

    /// By state number.
    std::map<int, Land> laender;
    // The patterns span 13 digits, and the sixth to eighth are the district. In 9181081508155
    // these are 815, so neither pattern matches, while 9181099808155 would match the first.
    tolvarrules_54_0::Negativmuster negativmuster = {{"[0-9]{5}998[0-9]{5}", ""}, {"[0-9]{5}999[0-9]{5}", ""}};

    FakeDefdaten() {
        for (const vesk::host::State& state : vesk::host::kStates) {
            laender.emplace(state.prefix, Land{std::string(state.code), FakeFormatierung(state.notation),
                                               FakeVerfahren(state.procedure)});
        }
    }

    const FakeFormatierung& getFormatierung(int bundesland) const override { return land(bundesland).formatierung; }
    // The state is what is left without the last two digits: 9181 / 100 = 91. Those two digits are
    // not checked.
    bool isFinanzamtsnummerGueltig(int finanzamt) const override { return laender.contains(finanzamt / 100); }
    // Office and district have no influence, so a test that changes the procedure changes it for
    // the whole state. An unknown state throws.
    const FakeVerfahren& getPruefziffernverfahren(int bundesland, int /*finanzamt*/, int /*bezirk*/) const override {
        return land(bundesland).verfahren;
    }
    std::string getBundeslandText(int bundesland) const override { return land(bundesland).kuerzel; }
    const tolvarrules_54_0::Negativmuster& getNegativmuster(int /*bundesland*/) const override { return negativmuster; }
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override {
        return std::ranges::any_of(laender, [&](const auto& entry) { return entry.second.kuerzel == kuerzel; });
    }
    bool isFinanzamtFuerAktenzeichen(int finanzamt) const override { return isFinanzamtsnummerGueltig(finanzamt); }

private:
    // Throws for an unknown state because a reference cannot express "none". Callers that need a
    // softer answer have to look into `laender` first.
    const Land& land(int bundesland) const {
        const auto found = laender.find(bundesland);
        if (found == laender.end()) {
            throw std::runtime_error("Unbekanntes Bundesland");
        }
        return found->second;
    }
};

}  // namespace test_support
