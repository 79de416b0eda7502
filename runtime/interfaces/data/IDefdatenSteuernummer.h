#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvarrules_54_0 {

/// How one state writes its tax numbers: separator 1, office, separator 2, district, separator 3, distinguishing
/// number, separator 4, check digit. The separators are in pattern syntax.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the office's four digits are shown; the state number supplies the leading ones.
    virtual int getStellenFinanzamt() const = 0;
    /// A digit count that no field type reads.
    virtual int getStellen3() const = 0;
    virtual int getStellenUnterscheidungsnummer() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
    virtual const std::string& getTrenner4() const = 0;
};

/// One check-digit procedure of tax numbers.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getName() const = 0;
    /// One factor for each of the twelve digits before the check digit.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// Read by the "2er-Verfahren" only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

/// Patterns that no tax number may match; the first text of each pair is the pattern.
using Negativmuster = std::vector<std::pair<std::string, std::string>>;

/// The host's definition data of tax numbers. Used by one thread at a time. A returned reference is valid until the
/// next call of the same operation. `bundesland` is the first two digits of a tax number, `finanzamt` the first four.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    /// May throw for an unknown state. Converting a displayed number takes that for an invalid number; a check
    /// passes it on.
    virtual const IFormatierung& getFormatierung(int bundesland) const = 0;
    virtual bool isFinanzamtsnummerGueltig(int finanzamt) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                             int bezirk) const = 0;
    virtual std::string getBundeslandText(int bundesland) const = 0;
    virtual const Negativmuster& getNegativmuster(int bundesland) const = 0;
    virtual bool isLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
    /// Asked about an assessment file number whose office is in none of the built-in tables.
    virtual bool isFinanzamtFuerAktenzeichen(int finanzamt) const = 0;
};

}  // namespace tolvarrules_54_0
