/*
 * Stores property values by key and guards reads and writes with the set of admissible keys. A
 * read tries the stored values first, so an admissible key without a value gives an empty
 * `boost::any`, while an inadmissible one throws. The free functions unpack the single text
 * parameter that a lookup by annotation takes.
 */
#include "runtime/meta/MetaEntity.h"

#include <stdexcept>

#include "runtime/meta/MetaExceptions.h"

namespace tolvarrules_54_0 {

const std::string& MetaEntity::getName() const {
    static const std::string kName = "MetaEntity";
    return kName;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    if (const auto found = properties_.find(key); found != properties_.end()) {
        return found->second;
    }
    // Every stored key passed this check in `setWert`, so only a miss needs it.
    requireAdmissible(key);
    // The caller gets a reference, so the empty value must outlive the call.
    static const boost::any kUnset;
    return kUnset;
}

void MetaEntity::setWert(std::string_view key, boost::any wert) {
    requireAdmissible(key);
    properties_.insert_or_assign(std::string(key), std::move(wert));
}

boost::any MetaEntity::getAnnotationWert(std::string_view key, const MetaParameter& parameter) const {
    const std::string& annotation = getAnnotationParameter(parameter);
    const TextMap* annotations = findProperty(*this, MetaKey<TextMap>{key});
    if (annotations == nullptr) {
        return {};
    }
    const auto found = annotations->find(annotation);
    return found == annotations->end() ? boost::any() : boost::any(found->second);
}

void MetaEntity::requireAdmissible(std::string_view key) const {
    if (!schluessel_.contains(key)) {
        throw SchluesselNichtDefiniertException(std::string(key), *this);
    }
}

SchluesselMenge makeSchluesselMenge(std::initializer_list<std::string_view> keys) {
    return {keys.begin(), keys.end()};
}

const std::string& getTextParameter(const MetaParameter& parameter, const char* countMessage, const char* meaning) {
    if (parameter.size() != 1) {
        throw std::runtime_error(countMessage);
    }
    // The pointer form of `any_cast` gives null for another type instead of throwing, so a `const
    // char*` ends in the message below. The returned reference points into `parameter`.
    const auto* text = boost::any_cast<std::string>(&parameter.front());
    if (text == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") + meaning +
                                 ").");
    }
    return *text;
}

const std::string& getAnnotationParameter(const MetaParameter& parameter) {
    return getTextParameter(parameter, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein",
                            "Annotation key");
}

}  // namespace tolvarrules_54_0
