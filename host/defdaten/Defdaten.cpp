/*
 * Answers questions about tax numbers, tax offices and states from the constant tables of
 * StateTable.h. A lookup starts from a state's prefix, which is either given or taken from the
 * front of an office number, and leads to the state's notation, code or check digit procedure. The
 * two created classes are thin views that refer to table entries instead of copying them. An
 * unknown state shows as a result code, false, null or an empty value, depending on the return
 * type.
 */
#include "host/defdaten/Defdaten.h"

#include "host/defdaten/StateTable.h"
#include "util/ResultCode.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::host {
namespace {

// A tax number is the office, a zero, the district, the distinguishing number and the check digit.
constexpr std::size_t kLength = 13;
constexpr std::size_t kOfficeLength = 4;
// Index 4 holds the zero. District and distinguishing number share the seven digits from 5 to 11,
// so their lengths in a notation must add up to 7 for writeInNotation to use each digit once.
constexpr std::size_t kDistrictStart = 5;

class Formatierung final : public iface::IFormatierungHost {
public:
    explicit Formatierung(const Notation& notation) : notation_(notation) {}

    int getStellenBezirk() const override { return notation_.districtDigits; }
    int getStellenFinanzamt() const override { return notation_.officeDigits; }
    int getStellenPruefziffer() const override { return 1; }
    int getStellenUnterscheidungsnummer() const override { return notation_.distinguishingDigits; }
    // A separator stands before its part: the first before the office, the others before the
    // district, the distinguishing number and the check digit.
    std::string getTrenner1() const override { return std::string(notation_.separators[0]); }
    std::string getTrenner2() const override { return std::string(notation_.separators[1]); }
    std::string getTrenner3() const override { return std::string(notation_.separators[2]); }
    std::string getTrenner4() const override { return std::string(notation_.separators[3]); }

private:
    // A reference, so the notation must outlive this object.
    const Notation& notation_;
};

class Pruefziffernverfahren final : public iface::IPruefziffernverfahrenHost {
public:
    explicit Pruefziffernverfahren(const CheckDigitProcedure& procedure) : procedure_(procedure) {}

    std::string getName() const override { return std::string(procedure_.name); }
    std::vector<int> getFaktoren() const override { return {procedure_.factors.begin(), procedure_.factors.end()}; }
    std::vector<int> getSummanden() const override { return {procedure_.summands.begin(), procedure_.summands.end()}; }

private:
    const CheckDigitProcedure& procedure_;
};

// Gives a pointer into the table, or null when no state has the prefix.
const State* findState(int prefix) {
    const State* state = std::ranges::find(kStates, prefix, &State::prefix);
    return state == std::end(kStates) ? nullptr : state;
}

// Drops the last two digits: 2801 and 2899 both look up prefix 28.
const State* findStateOfOffice(int office) {
    return findState(office / 100);
}

bool hasDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, util::isAsciiDigit);
}

// Null both for a text that is not exactly four digits and for an unknown prefix. The digits are
// checked before the conversion.
const State* findStateOfOffice(std::string_view office) {
    return hasDigits(office, kOfficeLength) ? findStateOfOffice(util::fromString<int>(office)) : nullptr;
}

// An exception applies only if it contains both the office and the district. The first match wins,
// so the order of the table matters where entries overlap. The state's own procedure is the
// fallback.
const CheckDigitProcedure& chooseProcedure(const State& state, int office, int district) {
    for (const ProcedureException& exception : kProcedureExceptions) {
        if (exception.offices.contains(office) && exception.districts.contains(district)) {
            return exception.procedure;
        }
    }
    return state.procedure;
}

// Needs a number of kLength digits. The office keeps its rightmost digits: with 2, 3 and 4 digits
// for office, district and distinguishing number, 1234056789012 gives 34, 567, 8901 and 2, each
// preceded by its separator.
std::string writeInNotation(std::string_view number, const Notation& notation) {
    const std::string_view parts[] = {
        number.substr(kOfficeLength - notation.officeDigits, notation.officeDigits),
        number.substr(kDistrictStart, notation.districtDigits),
        number.substr(kDistrictStart + notation.districtDigits, notation.distinguishingDigits),
        number.substr(kLength - 1),
    };
    std::string text;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        text.append(notation.separators[i]).append(parts[i]);
    }
    return text;
}

}  // namespace

int Defdaten::getLaenderSteuernummer(const std::string& steuernummer, std::string& laenderformat) const {
    // The length is tested first, which makes the access to the fifth character valid. On either
    // error laenderformat stays as it was.
    if (!hasDigits(steuernummer, kLength) || steuernummer[kOfficeLength] != '0') {
        return util::VESK_GLOBAL_STEUERNUMMER_UNGUELTIG;
    }
    const State* state = findStateOfOffice(steuernummer.substr(0, kOfficeLength));
    if (state == nullptr) {
        return util::VESK_GLOBAL_BUFANR_UNBEKANNT;
    }
    laenderformat = writeInNotation(steuernummer, state->notation);
    return util::VESK_OK;
}

int Defdaten::getFinanzamtName(const std::string& finanzamt, iface::FinanzamtAngaben& angaben,
                               bool /*mitAnschrift*/) const {
    if (findStateOfOffice(finanzamt) == nullptr) {
        return util::VESK_GLOBAL_BUFANR_UNBEKANNT;
    }
    // Cleared first, so that no entry from an earlier use of the object remains. The name is the
    // office number itself.
    angaben = {};
    angaben.name1 = finanzamt;
    return util::VESK_OK;
}

bool Defdaten::isFinanzamtsnummerGueltig(int finanzamt) const {
    return findStateOfOffice(finanzamt) != nullptr;
}

std::string Defdaten::getLaenderkuerzel(int bundesland) const {
    const State* state = findState(bundesland);
    return state == nullptr ? std::string() : std::string(state->code);
}

// Null for an unknown state.
std::unique_ptr<iface::IFormatierungHost> Defdaten::createFormatierung(int bundesland) const {
    const State* state = findState(bundesland);
    return state == nullptr ? nullptr : std::make_unique<Formatierung>(state->notation);
}

std::unique_ptr<iface::IPruefziffernverfahrenHost> Defdaten::createPruefziffernverfahren(int bundesland, int finanzamt,
                                                                                         int bezirk) const {
    const State* state = findState(bundesland);
    return state == nullptr ? nullptr
                            : std::make_unique<Pruefziffernverfahren>(chooseProcedure(*state, finanzamt, bezirk));
}

iface::Negativmuster Defdaten::getNegativmuster(int bundesland) const {
    const State* state = findState(bundesland);
    if (state == nullptr) {
        return {};
    }
    // The district begins after five digits, the office and the zero. A four-digit district is
    // written 0998 or 0999, so 1234009981234 matches the first pattern. Both patterns span 13
    // digits.
    const char* pattern = state->notation.districtDigits == 4 ? "[0-9]{5}099[89][0-9]{4}" : "[0-9]{5}99[89][0-9]{5}";
    return {{pattern, "Bezirk 998, 999"}};
}

// The whole code must match, upper and lower case included.
bool Defdaten::isLaenderkuerzelGueltig(const std::string& kuerzel) const {
    return std::ranges::find(kStates, kuerzel, &State::code) != std::end(kStates);
}

// Reports the function as unsupported and leaves bescheidformat untouched.
int Defdaten::convertToBescheidEWAz(const std::string& /*aktenzeichen*/, std::string& /*bescheidformat*/) const {
    return util::VESK_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT;
}

bool Defdaten::isFinanzamtFuerAktenzeichen(int finanzamt) const {
    return isFinanzamtsnummerGueltig(finanzamt);
}

}  // namespace vesk::host
