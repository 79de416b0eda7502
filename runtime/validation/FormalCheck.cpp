/*
 * Checks each delivered occurrence of a block and moves the accepted ones into the value store.
 * During the walk, accepted values collect in a sorted map while unmodelled and rejected
 * occurrences go straight to the store. Once the walk is over, missing parent containers are
 * added, the map is emptied into the store with translated usb numbers, and unmodelled fields are
 * reported. The order matters, because both the parents and the usb translation depend on the
 * complete set of accepted values.
 */
#include "runtime/validation/FormalCheck.h"

#include <algorithm>
#include <compare>
#include <set>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/messages/ErrorKey.h"
#include "runtime/validation/CheckCommand.h"
#include "runtime/validation/FeldWerteIteratorWrapper.h"
#include "runtime/values/RtString.h"
#include "runtime/values/Utf8.h"

namespace tolvarrules_54_0 {
namespace {

/// In code points.
constexpr std::size_t kMaxValueLength = 99999;

/// Space, tab, carriage return and line feed; nothing else is white space to XML.
constexpr std::string_view kXmlWhiteSpace = " \t\r\n";

/// The value of an occurrence of which only the presence counts.
RtValueStore::Wert presenceMark() {
    return {"X", "X"};
}

// Called from the initialiser list, so that the reference daten_ is never bound to a null pointer.
const IDaten& requireDaten(const RtValueStore& store) {
    if (store.getDaten() == nullptr) {
        throw std::invalid_argument("The formal check needs the data of a block.");
    }
    return *store.getDaten();
}

bool isOhnePruefung(const IFormatDefinition& format) {
    if (format.getFormatTyp() != FormatTyp::String) {
        return false;
    }
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
    return text != nullptr && text->isOhnePruefung();
}

bool isClosedEnumeration(const IFormatDefinition& format) {
    const std::string* feldtyp = findProperty(format, KEY_Feldtyp);
    return feldtyp != nullptr && *feldtyp == "Enumeration";
}

/// Any strict order of the containers serves; this one compares the texts last.
struct ContainerOrder {
    // The set takes two views for the same container when neither sorts before the other, so usb,
    // indices and path must all take part. The cheap number comparisons come first and settle most
    // of what they can before texts are read.
    bool operator()(const ContainerView& left, const ContainerView& right) const {
        if (left.usb != right.usb) {
            return left.usb < right.usb;
        }
        if (left.path.size() != right.path.size()) {
            return left.path.size() < right.path.size();
        }
        if (const auto order = std::lexicographical_compare_three_way(left.indices.begin(), left.indices.end(),
                                                                      right.indices.begin(), right.indices.end());
            std::is_neq(order)) {
            return std::is_lt(order);
        }
        return left.path < right.path;
    }
};

std::optional<FormalFault> findLengthFault(std::string_view wert) {
    // A text never has more code points than bytes, so up to 99999 bytes need no counting. A value
    // of 120000 bytes made of two-byte characters is counted, comes to 60000 and passes.
    if (wert.size() > kMaxValueLength && utf8Length(wert) > kMaxValueLength) {
        return FormalFault(ErrorKey::kWertZuLang, FormalErrorId::WertZuLang);
    }
    return std::nullopt;
}

}  // namespace

// The initialisers build on each other in declaration order: daten_ needs store_, and
// zeichenTester_ needs meta_.
FormalCheck::FormalCheck(CheckCommand& command, IErgebnis& ergebnis)
    : command_(command),
      ergebnis_(ergebnis),
      meta_(command.getMetaDaten()),
      store_(command.getWerteSpeicher()),
      daten_(requireDaten(store_)),
      zeichenTester_(meta_.getLegalCharRanges(), meta_.isLegalCharCheckDeactivated()) {}

std::int32_t FormalCheck::run() {
    FeldWerteIteratorWrapper occurrences(&command_.getLogger().getWrappedLogger(), daten_.createIterator());
    // The walk hands each value over with its occurrence, so that the block need not be searched for it; the block
    // is read only here and does not change meanwhile.
    for (; occurrences.isValid(); occurrences.next()) {
        checkOccurrence(*occurrences.current(), occurrences.wert());
    }
    // This must come before storeAcceptedValues, which leaves accepted_ empty.
    if (!meta_.isNichtW29DV()) {
        addEnclosingContainers();
    }
    storeAcceptedValues();
    store_.insertSValues();
    store_.registerExternalIdentifiers();
    reportUnmodelledFields();
    return tolerierteFehler_;
}

void FormalCheck::checkOccurrence(const IIdentifier& occurrence, std::string wert) {
    // A name known as a field is treated as one even if it were a container too. When isNichtW29DV
    // holds, a delivered container ends up among the unmodelled fields.
    if (const std::optional<FeldEckdaten> feld = meta_.findFeldEckdaten(occurrence.getName())) {
        checkField(occurrence, *feld, std::move(wert));
    } else if (meta_.isContainer(occurrence.getName()) && !meta_.isNichtW29DV()) {
        checkContainer(occurrence, std::move(wert));
    } else {
        store_.addUnmodelledField(occurrence);
    }
}

void FormalCheck::checkContainer(const IIdentifier& occurrence, std::string text) {
    if (reported(occurrence, findIndexFault(occurrence, meta_.getContainerMaxIndices(occurrence.getName())))) {
        return;
    }
    // A pretty-printer writes a group without children on two lines, and its line break is no text of the group.
    if (text.find_first_not_of(kXmlWhiteSpace) != text.npos) {
        // The text serves as both original and converted form. If the same container is delivered
        // twice, the first text stays.
        accepted_.try_emplace(toInternalIdentifier(occurrence, meta_), Accepted{{text, text}});
    }
}

void FormalCheck::checkField(const IIdentifier& occurrence, const FeldEckdaten& feld, std::string wert) {
    const std::string& name = feld.uniqueName;
    const std::int32_t maxUsb = feld.maxUsb;
    // The index check comes first and the condition stops at the first fault, so an occurrence
    // gets at most one of these two reports. It is then dropped without reaching the store.
    if (reported(occurrence, findIndexFault(occurrence, feld.maxIndices)) ||
        reported(occurrence, findUsbFault(occurrence.getUsb(), maxUsb))) {
        return;
    }
    if (ValidationLogger& logger = command_.getLogger(); logger.isTraceEnabled()) {
        logger.trace("Field == " + daten_.getPfad(&occurrence));
    }

    // The lookup throws for a field without a format.
    const IFormatDefinition& format = feld.format != nullptr ? *feld.format : *meta_.getFormatDefinition(name);
    // Where only presence counts, the delivered value is not looked at: no length, character or
    // format check applies, and "X" is stored instead.
    std::optional<RtValueStore::Wert> accepted =
        isOhnePruefung(format) ? presenceMark() : readValue(occurrence, format, std::move(wert));
    if (!accepted) {
        store_.addExternalIdentifier(occurrence);
        return;
    }
    // The identifier is built in its node, which is given up again only for an occurrence delivered twice.
    const auto [entry, isNew] = accepted_.emplace(
        std::piecewise_construct, std::forward_as_tuple(name, occurrence.getIndices(), occurrence.getUsb()),
        std::forward_as_tuple(Accepted{std::move(*accepted), feld}));
    // A repeated occurrence keeps the first value and is not registered again. The usb mapping
    // must see the fields that have a usb before storeAcceptedValues asks it for translations.
    if (isNew && maxUsb != kNoUsb) {
        store_.getUsbMapping().registerUsb(entry->first, entry->second.wert.converted);
    }
}

std::optional<RtValueStore::Wert> FormalCheck::readValue(const IIdentifier& occurrence, const IFormatDefinition& format,
                                                         std::string wert) {
    // The length is measured on the value as delivered, before line breaks are shortened. Later
    // checks and the stored original see the shortened form: "a\r\nb" becomes "a\nb", while a lone
    // carriage return stays for the character check.
    if (reported(occurrence, findLengthFault(wert))) {
        return std::nullopt;
    }
    if (wert.find('\r') != std::string::npos) {
        wert = RtString::replaceAll(wert, "\r\n", "\n");
    }
    if (reported(occurrence, findTextFault(wert, format))) {
        return std::nullopt;
    }

    const Darstellung& darstellung = command_.getDarstellung();
    const IDefdatenSteuernummer* defdaten = command_.getParameter().steuernummerDefinition;
    const FeldValidierungsKontext kontext(wert, occurrence, ergebnis_, !command_.isFormaleFehlerMelden(), darstellung,
                                          defdaten, command_.getLogger(), daten_);
    const FormalResult result = format.validate(kontext, meta_);
    // The format was given the result collector through the context, so nothing is reported here
    // for an invalid value.
    if (result == FormalResult::Invalid) {
        return std::nullopt;
    }
    if (result == FormalResult::Tolerated) {
        ++tolerierteFehler_;
    }
    // A tolerated value is converted and stored like a valid one and differs only in the count.
    // The original is moved out only after the conversion has read it.
    std::string converted = format.convert(wert, darstellung, /*toDisplay=*/false, defdaten);
    return RtValueStore::Wert{std::move(wert), std::move(converted)};
}

// Answers the first fault found, so the order of the tests decides which one is reported: " x "
// yields the leading blank and not the trailing one.
std::optional<FormalFault> FormalCheck::findTextFault(const std::string& wert, const IFormatDefinition& format) const {
    if (wert.empty()) {
        return FormalFault(ErrorKey::kFeldLeer, FormalErrorId::FeldLeer);
    }
    // The display texts of an enumeration may hold any character; they never become the internal value.
    const bool isDisplayText = command_.getDarstellung().isKonvertiereEnumerationen() && isClosedEnumeration(format);
    if (!isDisplayText && !zeichenTester_.isLegal(wert)) {
        return FormalFault(ErrorKey::kZeichenNichtImZeichensatz, FormalErrorId::ZeichenNichtImZeichensatz);
    }
    if (RtString::startsWithBlank(wert)) {
        return FormalFault(ErrorKey::kFuehrendesBlank, FormalErrorId::FuehrendesBlank);
    }
    if (RtString::endsWithBlank(wert)) {
        return FormalFault(ErrorKey::kNachfolgendesBlank, FormalErrorId::NachfolgendesBlank);
    }
    return std::nullopt;
}

// Climbs from each accepted entry to its parents and adds those not yet there, marked as present.
// For a field in group B inside group A, the first field adds B and then A; the next field in the
// same B stops at once, as B is already in seen. A container that was delivered with text keeps
// it, since try_emplace does not overwrite.
void FormalCheck::addEnclosingContainers() {
    // Siblings share their container, which is therefore built and sought only for the first of them.
    std::pmr::set<ContainerView, ContainerOrder> seen(&nodes_);
    // Inserting leaves a map's iterators valid, and a container that the loop meets later already has its parents.
    for (const auto& [identifier, entry] : accepted_) {
        const RtInternalIdentifier* child = &identifier;
        std::string_view path = RtValueStore::pfadOf(identifier, entry.feld);
        while (const std::optional<ContainerView> parent = viewParentContainer(*child, path)) {
            if (!seen.insert(*parent).second) {
                break;
            }
            const auto [container, isNew] = accepted_.try_emplace(parent->toIdentifier(), Accepted{presenceMark()});
            if (!isNew) {
                break;
            }
            // The climb goes on from the key inside the map node. The path is only a view, so it
            // must point at a name that outlives this round, which the temporary identifier would
            // not.
            child = &container->first;
            path = child->getName();
        }
    }
}

void FormalCheck::storeAcceptedValues() {
    while (!accepted_.empty()) {
        // A key inside a map is const. Taking the node out allows its usb to be changed and the
        // identifier to be moved into the store without a copy.
        auto entry = accepted_.extract(accepted_.begin());
        RtInternalIdentifier& identifier = entry.key();
        if (identifier.getUsb() != kNoUsb) {
            // Container entries are translated here as well, although this class registers only
            // fields with the mapping.
            identifier.setUsb(store_.getUsbMapping().toInternalUsb(identifier));
        }
        Accepted& accepted = entry.mapped();
        RtValueStore::Wert& wert = accepted.wert;
        store_.insertWert(std::move(identifier), std::move(wert.original), std::move(wert.converted), accepted.feld);
    }
}

void FormalCheck::reportUnmodelledFields() {
    for (const auto& [name, first] : store_.getUnmodelledFields()) {
        // One report stands for the whole entry, so each index is replaced by the wildcard: a
        // first occurrence with three indices gives an identifier with three wildcards. A usb
        // becomes a wildcard only if the first occurrence had one.
        const RtExternalIdentifier anyOccurrence(name, Indices(first.getIndices().size(), kAnyIndex),
                                                 first.getUsb() == kNoUsb ? kNoUsb : kAnyIndex);
        reported(anyOccurrence, FormalFault(ErrorKey::kFeldUnbekannt, FormalErrorId::FeldUnbekannt));
    }
}

bool FormalCheck::reported(const IIdentifier& occurrence, const std::optional<FormalFault>& fault) {
    if (!fault) {
        return false;
    }
    if (fault->logged) {
        command_.logAndReportFormalError(ergebnis_, occurrence, fault->key, fault->text);
    } else {
        command_.reportFormalError(ergebnis_, occurrence, fault->key, fault->text);
    }
    return true;
}

}  // namespace tolvarrules_54_0
