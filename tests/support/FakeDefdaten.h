#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/interfaces/data/IDefdatenSteuernummer.h"

namespace test_support {

struct FakeFormatierung : tolvarrules_54_0::IFormatierung {
    int stellenFinanzamt = 2;
    int stellenBezirk = 3;
    int stellenUnterscheidungsnummer = 4;
    std::string trenner[4];

    /// From a notation such as "0FF BBB UUUUP": F office, B district, U distinguishing number, P check digit.
    explicit FakeFormatierung(const std::string& notation)
        : stellenFinanzamt(std::ranges::count(notation, 'F')),
          stellenBezirk(std::ranges::count(notation, 'B')),
          stellenUnterscheidungsnummer(std::ranges::count(notation, 'U')) {
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            const char part = "FBUP"[i];
            trenner[i] = notation.substr(start, notation.find(part) - start);
            start = notation.rfind(part) + 1;
        }
    }

    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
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

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

/// Tax-number data of all states, open for a test to change. Every office of a known state exists, the districts 998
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
    tolvarrules_54_0::Negativmuster negativmuster = {{"[0-9]{5}998[0-9]{5}", ""}, {"[0-9]{5}999[0-9]{5}", ""}};

    FakeDefdaten() {
        const FakeVerfahren elfer("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        add({{91, "BY"}, {92, "BY"}, {30, "BB"}, {40, "MV"}, {10, "SL"}, {32, "SN"}, {31, "ST"}, {41, "TH"}},
            "FFF/BBB/UUUUP", elfer);
        const FakeVerfahren hanse("11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2});
        add({{24, "HB"}}, "FF BBB UUUUP", hanse);
        add({{22, "HH"}}, "FF/BBB/UUUUP", hanse);
        add({{23, "NI"}}, "FF/BBB/UUUUP", {"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}});
        add({{11, "BE"}}, "FF/BBB/UUUUP", {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}});
        const FakeVerfahren zweier("2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2},
                                   {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1});
        add({{28, "BW"}}, "FFBBB/UUUUP", zweier);
        add({{26, "HE"}}, "0FF BBB UUUUP", zweier);
        add({{21, "SH"}}, "FF/BBB/UUUUP", zweier);
        add({{27, "RP"}}, "FF/BBB/UUUUP", {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}});
        add({{51, "NW"}, {52, "NW"}, {53, "NW"}}, "FFF/BBBB/UUUP",
            {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}});
    }

    const FakeFormatierung& getFormatierung(int bundesland) const override { return land(bundesland).formatierung; }
    bool isFinanzamtsnummerGueltig(int finanzamt) const override { return laender.contains(finanzamt / 100); }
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
    void add(const std::map<int, std::string>& states, const std::string& notation, const FakeVerfahren& verfahren) {
        for (const auto& [number, kuerzel] : states) {
            laender.emplace(number, Land{kuerzel, FakeFormatierung(notation), verfahren});
        }
    }

    const Land& land(int bundesland) const {
        const auto found = laender.find(bundesland);
        if (found == laender.end()) {
            throw std::runtime_error("Unbekanntes Bundesland");
        }
        return found->second;
    }
};

}  // namespace test_support
