#include "runtime/messages/DefaultFehlerLookup.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/messages/FormalErrorTexts.h"

namespace tolvarrules_54_0 {
namespace {

constexpr bool answers(const FeldtypErrorText& entry, std::string_view errorKey, FeldtypFehlerId id) {
    return entry.errorKey == errorKey && (entry.id == id || entry.id == ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
}

constexpr bool hasOneTextPerFormalError() {
    int expected = 0;
    for (const FormalErrorText& entry : kFormalErrorTexts) {
        if (entry.id != FormalErrorId{++expected}) {
            return false;
        }
    }
    return FormalErrorId{expected} == FormalErrorId::EnumerationWertFalsch;
}

constexpr bool hasOneTextPerFeldtypError() {
    for (const FeldtypErrorText& entry : kFeldtypErrorTexts) {
        for (const FeldtypErrorText& other : kFeldtypErrorTexts) {
            if (&other != &entry && answers(other, entry.errorKey, entry.id)) {
                return false;
            }
        }
    }
    return true;
}

static_assert(hasOneTextPerFormalError(), "every id needs exactly one text, in the order of the ids");
static_assert(hasOneTextPerFeldtypError(), "a key has either one text for all ids or at most one for each");

}  // namespace

std::string DefaultFehlerLookup::getFehlertextZuErrorKey(std::string_view errorKey, FeldtypFehlerId id) const {
    if (id == FeldtypFehlerId::Valid) {
        return {};
    }
    for (const FeldtypErrorText& entry : kFeldtypErrorTexts) {
        if (answers(entry, errorKey, id)) {
            return std::string(entry.text);
        }
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(errorKey) + "' und fehlerId '" +
                             std::to_string(static_cast<int>(id)) + "'\n");
}

std::string DefaultFehlerLookup::getFehlertext(FormalErrorId id) const {
    if (id == FormalErrorId::None) {
        return {};
    }
    const auto* found = std::ranges::find(kFormalErrorTexts, id, &FormalErrorText::id);
    if (found == std::end(kFormalErrorTexts)) {
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(static_cast<int>(id)) + "'\n");
    }
    return std::string(found->text);
}

std::string getFormalErrorText(FormalErrorId id) {
    return DefaultFehlerLookup().getFehlertext(id);
}

std::string getFormalErrorTextForKey(std::string_view errorKey, FeldtypFehlerId id) {
    return DefaultFehlerLookup().getFehlertextZuErrorKey(errorKey, id);
}

}  // namespace tolvarrules_54_0
