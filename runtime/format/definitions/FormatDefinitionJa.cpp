/*
 * Checks and converts a flag for which one text is allowed. A display text for true, if set, takes
 * the place of wahrWert_ in validation and in error messages, and conversion swaps the two.
 */
#include "runtime/format/definitions/FormatDefinitionJa.h"

#include "runtime/format/FormalError.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {

FormatDefinitionJa::FormatDefinitionJa(const FormatDeskriptorJa& deskriptor) : wahrWert_(deskriptor.wahrWert) {
    // Counts bytes. Minimum and maximum are equal because there is just one text to measure.
    const auto length = static_cast<std::int32_t>(wahrWert_.size());
    properties_.add(KEY_Feldtyp, "Ja");
    properties_.add(KEY_WertWahr, wahrWert_);
    properties_.add(KEY_MinLaenge, length);
    properties_.add(KEY_MaxLaenge, length);
}

FormalResult FormatDefinitionJa::validate(const FeldValidierungsKontext& kontext,
                                          const IMetaDataValidierung& /*meta*/) const {
    const std::string_view wahr = settingOr(kontext.getDarstellung().getWertWahr(), wahrWert_);
    if (kontext.getFeldWert() == wahr) {
        return FormalResult::Valid;
    }
    const std::string text = RtString::replaceAll(getFormalErrorText(FormalErrorId::FeldJaFalsch), "<trueValue>", wahr);
    return reportFormalError(ErrorKey::kFeldJaFalsch, text, kontext);
}

std::string FormatDefinitionJa::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                        const IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a display text there is nothing to swap, so the value is returned as it is, even if
    // it differs from wahrWert_.
    if (wert.empty() || !isSettingGiven(darstellung.getWertWahr())) {
        return wert;
    }
    return toDisplay ? darstellung.getWertWahr() : wahrWert_;
}

int FormatDefinitionJa::compare(const std::string& /*left*/, const std::string& /*right*/) const {
    return 0;
}

}  // namespace tolvarrules_54_0
