/*
 * Works out from the settings how dates are displayed, and derives display patterns from a
 * format's internal ones. Construction reads the settings, then checks each separator and last how
 * the settings fit together; a broken rule throws through refuse, so no object with contradictory
 * settings comes into being. The later methods rely on this: a set trenner_ means that order and
 * range separator are set too.
 */
#include "runtime/format/display/DatumsDarstellung.h"

#include <algorithm>

#include "runtime/format/display/UngueltigeDarstellungsInformationException.h"
#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"
#include "runtime/values/date/DatePattern.h"

namespace tolvarrules_54_0 {
namespace {

[[noreturn]] void refuse(const std::string& message) {
    throw UngueltigeDarstellungsInformationException(message);
}

/// A stored "null" counts as not set.
std::optional<std::string> readSetting(const DarstellungsInformation& information, std::string_view key) {
    const std::string* wert = information.findWert(key);
    if (wert == nullptr || *wert == DarstellungsInformation::kNull) {
        return std::nullopt;
    }
    // May be empty and still counts as set, so a DatumTrenner without characters differs from an
    // absent one.
    return *wert;
}

std::vector<DatumPart> readReihenfolge(const DarstellungsInformation& information) {
    const std::optional<std::string> letters = readSetting(information, kDatumReihenfolge);
    if (!letters) {
        return {};
    }
    // Each letter must occur exactly once: "JMT" passes, "TM" and "TTJ" do not.
    if (!std::ranges::is_permutation(*letters, std::string_view("TMJ"))) {
        refuse("Ungueltige Reihenfolge '" + *letters + "' fuer Datumsbestandteile.");
    }
    const auto part = [&letters](std::size_t index) { return DatumPart::fromLetter((*letters)[index]); };
    return {part(0), part(1), part(2)};
}

bool readNullenOptional(const DarstellungsInformation& information) {
    const std::optional<std::string> wert = readSetting(information, kDatumNullenOptional);
    if (wert && *wert != "j" && *wert != "n") {
        refuse("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + *wert + "'");
    }
    // An absent value compares unequal to "j", so the answer is false by default.
    return wert == "j";
}

std::string_view tokenOf(const DatumPart& part, bool isShort) {
    if (part == kYearPart) {
        return "yyyy";
    }
    return part == kMonthPart ? monthToken(isShort) : dayToken(isShort);
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& information, int defaultYear)
    : trenner_(readSetting(information, kDatumTrenner)),
      bereichTrenner_(readSetting(information, kDatumBereichTrenner)),
      reihenfolge_(readReihenfolge(information)),
      nullenOptional_(readNullenOptional(information)),
      defaultYear_(defaultYear) {
    checkEachSeparator();
    checkCombination();
}

void DatumsDarstellung::checkEachSeparator() const {
    if (trenner_ == " ") {
        refuse("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // Characters, not bytes: '·' and '–' are single characters too.
    if (trenner_ && utf8Length(*trenner_) > 1) {
        refuse("Datumstrenner darf nur ein Zeichen umfassen ('" + *trenner_ + "')");
    }
    // Unlike the date separator, this one may not be empty.
    if (bereichTrenner_ && utf8Length(*bereichTrenner_) != 1) {
        refuse("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
}

void DatumsDarstellung::checkCombination() const {
    const bool hasReihenfolge = !reihenfolge_.empty();
    // All three or none; an empty reihenfolge_ stands for an absent setting.
    if (trenner_.has_value() != hasReihenfolge || bereichTrenner_.has_value() != hasReihenfolge) {
        refuse(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    // Without a separator, optional zeros would be ambiguous: "111" could be 1 November or 11
    // January.
    if (nullenOptional_ && (!trenner_ || trenner_->empty())) {
        refuse("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // The first test is needed because two absent optionals compare equal and would be refused
    // here.
    if (trenner_ && trenner_ == bereichTrenner_) {
        refuse("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumsDarstellung::getDisplayDatePattern(std::string_view pattern) const {
    if (!trenner_ || pattern.find("HH") != std::string_view::npos) {
        return std::string(pattern);
    }
    std::vector<std::string> tokens;
    // The order comes from the settings, and the pattern only decides which parts appear: with
    // "TMJ" and ".", a pattern yyyy-MM becomes the month, a dot and yyyy.
    for (const DatumPart& part : reihenfolge_) {
        if (part.occursIn(pattern)) {
            tokens.emplace_back(tokenOf(part, nullenOptional_));
        }
    }
    return RtString::join(tokens, *trenner_);
}

std::string DatumsDarstellung::getDisplayRangeSeparator(std::string_view internalSeparator) const {
    return bereichTrenner_.value_or(std::string(internalSeparator));
}

bool DatumsDarstellung::useDotSeparatedDates(std::string_view pattern) const {
    // Compares positions in the order: "TMJ" has the day at 0 and the month at 1, so it qualifies;
    // "JMT" has them at 2 and 1 and does not.
    return trenner_ == "." && isPatternWithoutYear(pattern) &&
           std::ranges::find(reihenfolge_, kDayPart) < std::ranges::find(reihenfolge_, kMonthPart);
}

}  // namespace tolvarrules_54_0
