/*
 * Checks, compares and converts numbers and amounts of money under digit rules and optional
 * bounds. The constructor copies the rules, parses the bounds once and prepares the decimal zeros,
 * which getNullWert and the error texts reuse. validate looks for a fault in the written form
 * first and in the value second, then turns the first one found into an error key and a text whose
 * placeholders are filled from the rules.
 */
#include "runtime/format/definitions/FormatDefinitionZahl.h"

#include <stdexcept>
#include <utility>

#include "runtime/format/FormalError.h"
#include "runtime/format/definitions/TextChecks.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/values/RtString.h"

namespace tolvarrules_54_0 {
namespace {

// The bound texts are cleared because each Bound keeps its own copy. If only an upper limit of
// decimal places is given, say 2, the exact number becomes 0, and getFeldtyp then calls a money
// amount GeldBetragOhneCent.
FormatDeskriptorZahl copyRegeln(FormatDeskriptorZahl regeln) {
    regeln.minWert = {};
    regeln.maxWert = {};
    if (regeln.nachkommastellenBis > 0 && regeln.nachkommastellen == kNotSet) {
        regeln.nachkommastellen = 0;
    }
    return regeln;
}

const char* getFeldtyp(const FormatDeskriptorZahl& regeln) {
    if (!regeln.istGeldbetrag) {
        return "Zahl";
    }
    return regeln.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
}

std::optional<RationalNumber> tryParse(const std::string& text) {
    try {
        return RationalNumber(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

// regeln_ is declared first, so the adjusted rules are ready when nullen_ is built from them; 2
// fixed places give 00.
FormatDefinitionZahl::FormatDefinitionZahl(const FormatDeskriptorZahl& deskriptor)
    : regeln_(copyRegeln(deskriptor)),
      minWert_(parseBound(deskriptor.minWert)),
      maxWert_(parseBound(deskriptor.maxWert)),
      nullen_(hasFixedDecimals(regeln_) ? static_cast<std::size_t>(regeln_.nachkommastellen) : 0, '0') {
    properties_.add(KEY_Feldtyp, getFeldtyp(regeln_));
    properties_.add(KEY_MinLaenge, regeln_.deklarierteMinLaenge);
    properties_.add(KEY_MaxLaenge, regeln_.deklarierteMaxLaenge);
    properties_.add(KEY_Nachkommastellen, regeln_.nachkommastellen == kNotSet ? 0 : regeln_.nachkommastellen);
}

// An empty text leaves number unset, and findBoundFault then skips that side. The text is kept as
// written for the error message.
FormatDefinitionZahl::Bound FormatDefinitionZahl::parseBound(std::string_view text) {
    return {std::string(text), text.empty() ? std::nullopt : std::optional(RationalNumber(text))};
}

FormalResult FormatDefinitionZahl::validate(const FeldValidierungsKontext& kontext,
                                            const IMetaDataValidierung& /*meta*/) const {
    const char trenner = kontext.getDarstellung().getDezimalTrenner();
    std::optional<NumberFault> fault = findNumberFault(kontext.getFeldWert(), trenner, regeln_);
    // The bounds come second because RationalNumber throws on a text that is not a number.
    if (!fault) {
        fault = findBoundFault(kontext.getFeldWert());
    }
    if (!fault) {
        return FormalResult::Valid;
    }
    const NumberMessage message = getNumberMessage(*fault, regeln_);
    return reportFormalError(message.errorKey, buildErrorText(message.id, trenner), kontext);
}

// Both bounds are inclusive: with a maximum of 100, the value 100 passes and 101 is TooLarge.
std::optional<NumberFault> FormatDefinitionZahl::findBoundFault(const std::string& wert) const {
    if (minWert_.number && RationalNumber(wert) < *minWert_.number) {
        return NumberFault::TooSmall;
    }
    if (maxWert_.number && RationalNumber(wert) > *maxWert_.number) {
        return NumberFault::TooLarge;
    }
    return std::nullopt;
}

std::string FormatDefinitionZahl::buildErrorText(FormalErrorId id, char trenner) const {
    // Bounds are stored with a point, so a minimum of 0.5 appears as 0,5 when the separator is a
    // comma. StelligkeitZuLang names the general digit limit instead of the field's own maximum
    // length.
    const std::pair<std::string_view, std::string> placeholders[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", nullen_},
        {"<numberOfDecimalPlaces>", intToText(regeln_.nachkommastellen)},
        {"<maxNumberOfDecimalPlaces>", intToText(regeln_.nachkommastellenBis)},
        {"<numberOfDigitsBeforeDecimalPoint>", intToText(regeln_.maxVorkommastellen)},
        {"<minLength>", intToText(regeln_.minLaenge)},
        {"<maxLength>", intToText(id == FormalErrorId::StelligkeitZuLang ? kMaxNumberDigits : regeln_.maxLaenge)},
        {"<minValue>", RtString::replaceChar(minWert_.text, '.', trenner)},
        {"<maxValue>", RtString::replaceChar(maxWert_.text, '.', trenner)},
    };
    std::string text = getFormalErrorText(id);
    for (const auto& [placeholder, replacement] : placeholders) {
        text = RtString::replaceAll(text, placeholder, replacement);
    }
    return text;
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung& meta,
                                              const DarstellungsInformation& darstellung) const {
    if (nullen_.empty()) {
        return "0";
    }
    const char trenner = Darstellung(meta.getDezimaltrenner(), darstellung, meta.getVZJahr()).getDezimalTrenner();
    // The braces build a string of two characters; with parentheses '0' would be taken as a repeat
    // count. A comma and the zeros 00 give 0,00.
    return std::string{'0', trenner} + nullen_;
}

std::string FormatDefinitionZahl::convert(const std::string& wert, const Darstellung& darstellung, bool toDisplay,
                                          const IDefdatenSteuernummer* /*defdaten*/) const {
    if (!darstellung.isDezimalTrennerGesetzt()) {
        return wert;
    }
    const char internal = darstellung.getInternerDezimalTrenner();
    const char display = darstellung.getDezimalTrenner();
    return toDisplay ? RtString::replaceChar(wert, internal, display) : RtString::replaceChar(wert, display, internal);
}

// An empty optional is less than any number and equal to another empty one, so two texts that are
// not numbers compare as 0.
int FormatDefinitionZahl::compare(const std::string& left, const std::string& right) const {
    return toSign(tryParse(left) <=> tryParse(right));
}

}  // namespace tolvarrules_54_0
