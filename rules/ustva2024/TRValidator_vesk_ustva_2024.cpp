/*
 * Offers the check of one kind of return behind a small interface and builds the costly part on
 * first use. `checkAll` and `getMetaDatenartVZApp` both go through `getValidator`, which joins the
 * shared model with a new set of rules. `getInfo` answers from constants and needs no validator.
 */
#include "rules/ustva2024/TRValidator_vesk_ustva_2024.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "rules/ustva2024/R_vesk_ustva_2024.h"
#include "rules/ustva2024/model/Datenart.h"
#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"

namespace vesk_ustva_2024 {

using namespace tolvarrules_54_0;

void TRValidator_vesk_ustva_2024::checkAll(const IDaten& daten, const Applikationsbedingungen& bedingungen,
                                           IErgebnis& ergebnis, const ValidierungsParameter& parameter,
                                           ILogger& logger) const {
    try {
        // The validator may be built here, so an error in setting up the rules is logged as well.
        // Both handlers rethrow the exception unchanged; the caller still has to deal with it.
        getValidator().check(daten, bedingungen, ergebnis, parameter, logger);
    } catch (const std::exception& exception) {
        if (logger.isErrorEnabled()) {
            logger.error(std::string("Unerwarteter Fehler in Validator_vesk_ustva_2024::checkAll(): ") +
                         exception.what());
        }
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error("Unbekannte exception in Validator_vesk_ustva_2024::checkAll().");
        }
        throw;
    }
}

const IMetaDatenartVZApp* TRValidator_vesk_ustva_2024::getMetaDatenartVZApp() const {
    return &getValidator().getMetaDatenartVZApp();
}

// The caller must cast to the exact type held. Texts come as `std::string`, the separator and the
// switches in the type of their constant, and the year as text, not as a number. An unknown key
// throws instead of giving an empty value.
boost::any TRValidator_vesk_ustva_2024::getInfo(const std::string& key) const {
    if (key == KEY_Datenart) {
        return std::string(kDatenart.datenart);
    }
    if (key == KEY_AppVersion) {
        return std::string(kDatenart.appVersion);
    }
    if (key == KEY_Version) {
        return std::string(kDatenart.version);
    }
    if (key == KEY_Anwendung) {
        return std::string(kDatenart.anwendung);
    }
    if (key == KEY_BranchUrsprung) {
        return std::string(kDatenart.branchUrsprung);
    }
    if (key == KEY_Dezimaltrenner) {
        return kDatenart.dezimaltrenner;
    }
    if (key == KEY_VZbasiert) {
        return kDatenart.vzBasiert;
    }
    if (key == KEY_W29DV) {
        return kDatenart.w29dv;
    }
    if (key == KEY_VZ) {
        return std::to_string(kDatenart.vz);
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

const DatenartValidator& TRValidator_vesk_ustva_2024::getValidator() const {
    // Threads that arrive during the first call wait for it to finish. If building throws, the
    // flag stays unset and the next call tries again.
    std::call_once(initialised_, [this] {
        const Meta_vesk_ustva_2024& model = Meta_vesk_ustva_2024::getInstance();
        validator_.emplace(model, model.getMetaDataValidierung(), std::make_unique<const R_vesk_ustva_2024>());
    });
    return *validator_;
}

const TRValidator_vesk_ustva_2024* ErzeugeTRValidator_vesk_ustva_2024() {
    // Answers null when there is no memory for the object. The rules are not built yet at this
    // point.
    return new (std::nothrow) TRValidator_vesk_ustva_2024;
}

void ReleaseTRValidator_vesk_ustva_2024(const TRValidator_vesk_ustva_2024* validator) {
    // Matches the `new` above, so each object may be released once; null has no effect.
    delete validator;
}

}  // namespace vesk_ustva_2024
