/*
 * Judges the text of a number by a field's rules and turns a fault into an error key and a text
 * id. findNumberFault splits the text once and then checks in a fixed order, from unreadable text
 * over sign, decimals and integer part to total length; the first hit ends the run, so the order
 * decides what is reported. getNumberMessage is a separate second step that needs the same rules.
 * The numeric value is never computed here, so TooSmall and TooLarge can only come in through a
 * caller of getNumberMessage.
 */
#include "runtime/format/definitions/NumberFault.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/messages/ErrorKey.h"

namespace tolvarrules_54_0 {
namespace {

using Id = FormalErrorId;

/// An optional sign, digits, and optionally the separator with more digits.
struct NumberText {
    bool plus = false;
    bool minus = false;
    // The views point into the text given to splitNumber and must not outlive it. After a
    // successful split there is at least one digit here.
    std::string_view integer{};
    /// Empty when there is no separator.
    std::string_view decimals{};
};

// An empty text does not pass, which is what makes splitNumber refuse ",5", "12," and a lone sign.
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char byte) { return byte >= '0' && byte <= '9'; });
}

// True for an empty text too, which findNumberFault needs: "0" has no decimals and must still
// count as zero.
bool isZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Cuts at the first separator only, so a second one lands in the decimals and fails there: with a
// comma, "1,2,3" leaves "2,3". Likewise just one sign is removed, and "+-5" fails on the integer
// part "-5".
std::optional<NumberText> splitNumber(std::string_view wert, char trenner) {
    NumberText number{.plus = wert.starts_with('+'), .minus = wert.starts_with('-')};
    if (number.plus || number.minus) {
        wert.remove_prefix(1);
    }
    const std::size_t separator = wert.find(trenner);
    number.integer = wert.substr(0, separator);
    if (separator != std::string_view::npos) {
        number.decimals = wert.substr(separator + 1);
        if (!isDigits(number.decimals)) {
            return std::nullopt;
        }
    }
    return isDigits(number.integer) ? std::optional(number) : std::nullopt;
}

// With signs allowed, "-0" is a SignedZero only where zero is allowed; otherwise findNumberFault
// goes on and reaches its own zero check later. Without signs, "-0" gives Zero in a money field
// that forbids zero, and any other minus gives MinusSign.
std::optional<NumberFault> findMinusFault(bool isZero, const FormatDeskriptorZahl& regeln) {
    if (regeln.vorzeichenErlaubt) {
        return isZero && regeln.nullErlaubt ? std::optional(NumberFault::SignedZero) : std::nullopt;
    }
    return isZero && !regeln.nullErlaubt && regeln.istGeldbetrag ? NumberFault::Zero : NumberFault::MinusSign;
}

// Zero places means that there was no separator, because splitNumber refuses one without digits
// after it.
std::optional<NumberFault> findDecimalsFault(std::int32_t places, const FormatDeskriptorZahl& regeln) {
    const std::int32_t least = regeln.nachkommastellen;
    const std::int32_t most = regeln.nachkommastellenBis;
    if (least == 0 && most <= 0 && places > 0) {
        return NumberFault::SeparatorPresent;
    }
    if (least > 0 && places == 0) {
        return NumberFault::SeparatorMissing;
    }
    // The range applies only with a positive upper limit. For 2 to 4 places, one place or five are
    // a fault; for 0 to 3, a whole number passes.
    if ((hasFixedDecimals(regeln) && places != least) || (most > 0 && (places < least || places > most))) {
        return NumberFault::DecimalPlaces;
    }
    return std::nullopt;
}

std::optional<NumberFault> findLengthFault(std::size_t length, const FormatDeskriptorZahl& regeln) {
    // std::cmp_less compares by value across signedness. With a plain < a negative minimum would
    // turn into a huge unsigned one, and every text would be too short.
    if (std::cmp_less(length, regeln.minLaenge)) {
        return NumberFault::TooShort;
    }
    if (regeln.maxLaenge != kNotSet && std::cmp_greater(length, regeln.maxLaenge)) {
        return NumberFault::TooLong;
    }
    return std::nullopt;
}

/// A text in its two forms, for fields without and with a minus sign.
struct BySign {
    Id unsignedField;
    Id signedField;
};

/// The texts for one kind of number.
struct Wording {
    BySign syntax;
    // The unsigned form has to fit a plus and a minus, the signed form only a plus.
    BySign sign;
    Id signedZero;
    BySign integerDigits;
    Id leadingZeros;
    Id tooShort;
    Id tooLong;
    Id tooSmall;
    Id tooLarge;
};

constexpr Wording kZahl{
    .syntax = {Id::ZahlFormat, Id::ZahlFormat},
    .sign = {Id::ZahlMitVorzeichen, Id::ZahlMitPlus},
    .signedZero = Id::ZahlNullEnthaeltVorzeichen,
    .integerDigits = {Id::ZahlZuvieleVorkommastellen, Id::ZahlZuvieleVorkommastellenMitVorzeichen},
    .leadingZeros = Id::ZahlHatFuehrendeNullen,
    .tooShort = Id::ZahlZuKurz,
    .tooLong = Id::ZahlZuLang,
    .tooSmall = Id::ZahlZuKlein,
    .tooLarge = Id::ZahlZuGross,
};

constexpr Wording kBetragMitCent{
    .syntax = {Id::BetragMitCentFormat, Id::BetragMitCentFormatMitVorzeichen},
    .sign = {Id::BetragMitCentMitVorzeichen, Id::BetragMitCentMitPlus},
    .signedZero = Id::BetragMitCentNullEnthaeltVorzeichen,
    .integerDigits = {Id::BetragMitCentZuvieleVorkommastellen, Id::BetragMitCentZuvieleVorkommastellenMitVorzeichen},
    .leadingZeros = Id::BetragMitCentHatFuehrendeNullen,
    .tooShort = Id::BetragMitCentZuKurz,
    .tooLong = Id::BetragMitCentZuLang,
    .tooSmall = Id::BetragMitCentZuKlein,
    .tooLarge = Id::BetragMitCentZuGross,
};

constexpr Wording kBetragOhneCent{
    .syntax = {Id::BetragOhneCentFormat, Id::BetragOhneCentFormatMitVorzeichen},
    .sign = {Id::BetragOhneCentMitVorzeichen, Id::BetragOhneCentMitPlus},
    .signedZero = Id::BetragOhneCentNullEnthaeltVorzeichen,
    .integerDigits = {Id::BetragOhneCentZuvieleStellen, Id::BetragOhneCentZuvieleStellenMitVorzeichen},
    .leadingZeros = Id::BetragOhneCentHatFuehrendeNullen,
    .tooShort = Id::BetragOhneCentZuKurz,
    .tooLong = Id::BetragOhneCentZuLang,
    .tooSmall = Id::BetragOhneCentZuKlein,
    .tooLarge = Id::BetragOhneCentZuGross,
};

// Money with exactly two decimal places takes the texts with cents, any other money those without.
// Plain numbers start from a copy of kZahl, in which only the syntax and integer digit texts
// change with the kind of decimals.
Wording getWording(const FormatDeskriptorZahl& regeln) {
    if (regeln.istGeldbetrag) {
        return regeln.nachkommastellen == 2 ? kBetragMitCent : kBetragOhneCent;
    }
    Wording wording = kZahl;
    if (regeln.nachkommastellen == 0 && regeln.nachkommastellenBis <= 0) {
        wording.syntax = {Id::ZahlFormatGanzzahl, Id::ZahlFormatGanzzahl};
        wording.integerDigits = {Id::ZahlZuvieleStellen, Id::ZahlZuvieleStellenMitVorzeichen};
    } else if (hasFixedDecimals(regeln)) {
        wording.syntax = {Id::ZahlFormatFesteNachkommastellen, Id::ZahlFormatFesteNachkommastellenMitVorzeichen};
    } else if (regeln.nachkommastellenBis > 0) {
        wording.syntax = {Id::ZahlFormatVariableNachkommastellen, Id::ZahlFormatVariableNachkommastellen};
    }
    return wording;
}

}  // namespace

std::optional<NumberFault> findNumberFault(std::string_view wert, char trenner, const FormatDeskriptorZahl& regeln) {
    const std::optional<NumberText> number = splitNumber(wert, trenner);
    if (!number) {
        return NumberFault::Syntax;
    }
    if (number->plus) {
        return NumberFault::PlusSign;
    }
    // Leading zeros count too, so sixteen digits are refused even if fifteen of them are zeros.
    // The limit also keeps the cast of the decimals' size below within range.
    if (std::cmp_greater(number->integer.size() + number->decimals.size(), kMaxNumberDigits)) {
        return NumberFault::TooManyDigits;
    }
    const bool isZero = isZeros(number->integer) && isZeros(number->decimals);
    if (const auto fault = number->minus ? findMinusFault(isZero, regeln) : std::nullopt) {
        return fault;
    }
    if (const auto fault = findDecimalsFault(static_cast<std::int32_t>(number->decimals.size()), regeln)) {
        return fault;
    }
    if (regeln.maxVorkommastellen >= 0 && std::cmp_greater(number->integer.size(), regeln.maxVorkommastellen)) {
        return NumberFault::IntegerDigits;
    }
    if (isZero && !regeln.nullErlaubt) {
        return NumberFault::Zero;
    }
    // A single zero before the separator passes, as in "0,5"; "007" and "00" do not.
    if (!regeln.fuehrendeNullenErlaubt && number->integer.size() > 1 && number->integer.front() == '0') {
        return NumberFault::LeadingZeros;
    }
    // Measures the whole text, so sign and separator count: "-12,50" has length 6.
    return findLengthFault(wert.size(), regeln);
}

NumberMessage getNumberMessage(NumberFault fault, const FormatDeskriptorZahl& regeln) {
    const Wording wording = getWording(regeln);
    const auto pick = [&](BySign texts) { return regeln.vorzeichenErlaubt ? texts.signedField : texts.unsignedField; };
    switch (fault) {
    case NumberFault::PlusSign:
        return {ErrorKey::kZahlMitPlus, pick(wording.sign)};
    case NumberFault::Syntax:
        return {ErrorKey::kZahlHatUngueltigeZeichen, pick(wording.syntax)};
    case NumberFault::TooManyDigits:
        return {ErrorKey::kStelligkeitZuLang, Id::StelligkeitZuLang};
    case NumberFault::SignedZero:
        return {ErrorKey::kZahlNullEnthaeltVorzeichen, wording.signedZero};
    case NumberFault::MinusSign:
        // findMinusFault gives this fault only where signs are forbidden, so there is nothing to
        // pick.
        return {ErrorKey::kZahlMitVorzeichen, wording.sign.unsignedField};
    case NumberFault::SeparatorPresent:
        return {ErrorKey::kZahlHatDezimalTrenner,
                regeln.istGeldbetrag ? pick(wording.syntax) : Id::ZahlHatDezimalTrenner};
    case NumberFault::SeparatorMissing:
        return {ErrorKey::kZahlOhneDezimalTrenner, pick(wording.syntax)};
    case NumberFault::DecimalPlaces:
        return {ErrorKey::kZahlFalscheAnzahlNachkommastellen, pick(wording.syntax)};
    case NumberFault::IntegerDigits:
        return {ErrorKey::kZahlZuvieleVorkommastellen, pick(wording.integerDigits)};
    case NumberFault::Zero:
        return {ErrorKey::kZahlIstNull, pick({Id::ZahlNichtGroesserNull, Id::ZahlIstNull})};
    case NumberFault::LeadingZeros:
        return {ErrorKey::kZahlHatFuehrendeNullen, wording.leadingZeros};
    case NumberFault::TooShort:
        return {ErrorKey::kZahlZuKurz, wording.tooShort};
    case NumberFault::TooLong:
        return {ErrorKey::kZahlZuLang, wording.tooLong};
    case NumberFault::TooSmall:
        return {ErrorKey::kZahlZuKlein, wording.tooSmall};
    case NumberFault::TooLarge:
        return {ErrorKey::kZahlZuGross, wording.tooLarge};
    }
    // Reached only by a value outside the listed enumerators, such as one made by a cast.
    throw std::invalid_argument("Internal error: unknown number fault");
}

}  // namespace tolvarrules_54_0
