#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vesk::plugin2::iface {

/// How one state writes its tax numbers: separator 1, office, separator 2, district, separator 3, distinguishing
/// number, separator 4, check digit. The separators are in the syntax of regular expressions and may be empty.
class IFormatierungHost {
public:
    virtual ~IFormatierungHost() = default;

    virtual int getStellenBezirk() const = 0;
    /// How many of the office's four digits are shown, counted from the last.
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenPruefziffer() const = 0;
    virtual int getStellenUnterscheidungsnummer() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
    virtual std::string getTrenner4() const = 0;
};

/// One check-digit procedure of tax numbers.
class IPruefziffernverfahrenHost {
public:
    virtual ~IPruefziffernverfahrenHost() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual std::string getName() const = 0;
    /// One factor for each of the twelve digits before the check digit.
    virtual std::vector<int> getFaktoren() const = 0;
    /// Twelve summands for the "2er-Verfahren"; none for the others.
    virtual std::vector<int> getSummanden() const = 0;
};

/// (regular expression, description) of the 13-digit numbers that are never given out.
using Negativmuster = std::vector<std::pair<std::string, std::string>>;

/// A tax office's name, in two lines of which the second may be empty, and its address.
struct FinanzamtAngaben {
    std::string name1;
    std::string name2;
    std::string strasse;
    std::string plz;
    std::string ort;
};

/// The tax administration's definition data. Implemented and owned by the host, and called on the thread of the
/// `process` or `print` call that it was passed to.
///
/// A tax number has 13 digits; `bundesland` is the first two and `finanzamt` the first four. The arguments come from
/// the request and may have any value.
class IDefdatenHost {
public:
    virtual ~IDefdatenHost() = default;

    /// Writes a tax number in the notation of its state, such as "181/815/08155"; 0 on success.
    virtual int getLaenderSteuernummer(const std::string& steuernummer, std::string& laenderformat) const = 0;
    /// Looks an office up by its four digits; 0 when found. The address is filled only with `mitAnschrift`.
    virtual int getFinanzamtName(const std::string& finanzamt, FinanzamtAngaben& angaben, bool mitAnschrift) const = 0;
    virtual bool isFinanzamtsnummerGueltig(int finanzamt) const = 0;
    /// The code of a state, such as "BY"; empty for an unknown one.
    virtual std::string getLaenderkuerzel(int bundesland) const = 0;
    /// Null when the host has none for the state.
    virtual std::unique_ptr<IFormatierungHost> createFormatierung(int bundesland) const = 0;
    /// Null when the host has none for the district.
    virtual std::unique_ptr<IPruefziffernverfahrenHost> createPruefziffernverfahren(int bundesland, int finanzamt,
                                                                                    int bezirk) const = 0;
    virtual Negativmuster getNegativmuster(int bundesland) const = 0;
    virtual bool isLaenderkuerzelGueltig(const std::string& kuerzel) const = 0;
    /// Writes an assessment file number (Einheitswert-Aktenzeichen) as notices show it; 0 on success.
    virtual int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidformat) const = 0;
    /// Whether the office gives out assessment file numbers.
    virtual bool isFinanzamtFuerAktenzeichen(int finanzamt) const = 0;
};

}  // namespace vesk::plugin2::iface
