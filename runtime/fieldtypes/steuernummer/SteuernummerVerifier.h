#pragma once

#include <string>
#include <string_view>

#include "runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace tolvarrules_54_0 {

/// Who issues a tax number, which decides how its 13 digits begin.
enum class SteuernummerArt {
    /// A state's tax office: the office's four digits and a 0.
    Land,
    /// The federation: "91160". Such a number belongs to no office of the definition data.
    Bund,
};

/// A German tax number. The internal form has 13 digits: the tax office (four digits, the first two being the state),
/// a 0, the district, the distinguishing number and a check digit, as in 9181081508155. The display form is the
/// state's own notation followed by "@" and the state number, as in 181/815/08155@91.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    /// Without definition data only the form is checked.
    FeldtypFehlerId check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Does not check the result. Throws `std::runtime_error` without definition data or for a value without "@".
    ConversionResult convertToInternal(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Converts valid numbers only. Throws `std::runtime_error` without definition data.
    ConversionResult convertToDisplay(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Checks form, office, district, negative patterns and check digit in this order, for every type that is built
    /// like a tax number; whether the office exists is for the caller to say. Without definition data every value
    /// is valid. Throws `std::runtime_error` for faulty definition data.
    static FeldtypFehlerId checkSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten,
                                             SteuernummerArt art, bool finanzamtBekannt);
};

/// The four digits of a tax office whose display form shows only the last ones; the state number supplies the rest.
std::string buildFinanzamtsnummer(int bundesland, std::string_view shownDigits);

}  // namespace tolvarrules_54_0
