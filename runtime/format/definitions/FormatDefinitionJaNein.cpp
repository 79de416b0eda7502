/*
 * Checks and converts a field with one text for true and one for false. Display texts, where set,
 * replace the internal ones in validation, and conversion maps between the two forms by exact
 * match.
 */
#include "runtime/format/definitions/FormatDefinitionJaNein.h"

#include <algorithm>

#include "runtime/format/FormalError.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatDeskriptorJaNein& deskriptor)
    : wahrWert_(deskriptor.wahrWert), falschWert_(deskriptor.falschWert) {
    properties_.add(KEY_Feldtyp, "JaNein");
    properties_.add(KEY_WertWahr, wahrWert_);
    properties_.add(KEY_WertFalsch, falschWert_);
    // The two texts may differ in length: "Ja" and "Nein" would give 2 and 4, counted in bytes.
    properties_.add(KEY_MinLaenge, static_cast<std::int32_t>(std::min(wahrWert_.size(), falschWert_.size())));
    properties_.add(KEY_MaxLaenge, static_cast<std::int32_t>(std::max(wahrWert_.size(), falschWert_.size())));
}

FormalResult FormatDefinitionJaNein::validate(const FeldValidierungsKontext& kontext,
                                              const IMetaDataValidierung& /*meta*/) const {
    // Each text falls back on its own, so a display text for true can be paired with the internal
    // one for false.
    const std::string_view wahr = settingOr(kontext.getDarstellung().getWertWahr(), wahrWert_);
    const std::string_view falsch = settingOr(kontext.getDarstellung().getWertFalsch(), falschWert_);
    if (kontext.getFeldWert() == wahr || kontext.getFeldWert() == falsch) {
        return FormalResult::Valid;
    }
    std::string text = RtString::replaceAll(getFormalErrorText(FormalErrorId::FeldJaNeinFalsch), "<trueValue>", wahr);
    text = RtString::replaceAll(text, "<falseValue>", falsch);
    return reportFormalError(ErrorKey::kFeldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) {
        return wert;
    }
    const std::string& wahr = darstellung.getWertWahr();
    const std::string& falsch = darstellung.getWertFalsch();
    // With "1" inside and "Ja" on display, "1" becomes "Ja" and, in the other direction, "Ja"
    // becomes "1". True is tried first and wins if both texts are equal.
    if (isSettingGiven(wahr) && wert == (toDisplay ? wahrWert_ : wahr)) {
        return toDisplay ? wahr : wahrWert_;
    }
    if (isSettingGiven(falsch) && wert == (toDisplay ? falschWert_ : falsch)) {
        return toDisplay ? falsch : falschWert_;
    }
    // A value that matches neither text is returned unchanged and raises no error here.
    return wert;
}

int FormatDefinitionJaNein::compare(const std::string& left, const std::string& right) const {
    // True against another value gives 0 - 1 = -1, the reverse gives 1. Two values that are both
    // not true count as equal, even if they differ.
    return static_cast<int>(right == wahrWert_) - static_cast<int>(left == wahrWert_);
}

}  // namespace tolvarrules_54_0
