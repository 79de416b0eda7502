/*
 * Answers small lookups by forwarding them to the model: a path or unique name is brought to the
 * form the call needs, or a field's format definition is examined by its runtime type.
 */
#include "runtime/store/MetaQueries.h"

#include <stdexcept>

#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/format/definitions/FormatDefinitionZahl.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"

namespace tolvarrules_54_0 {

std::int32_t maxUsbOfPath(std::string_view nameOrPath, const IMetaDataValidierung& meta) {
    // A leading '/' marks a path, which is translated first; any other text goes to the model as
    // it is.
    return meta.getMaxUSB(nameOrPath.starts_with('/') ? std::string_view(meta.getUniqueName(nameOrPath)) : nameOrPath);
}

std::string internalNameOf(std::string_view nameOrPath, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(nameOrPath);
}

const std::string& lookupEnumerationColumn(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                           const std::string& wert, const std::string& column) {
    // The cast also yields null for a null definition, so a missing definition and one of another
    // type end in the same exception.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    if (format == nullptr) {
        throw std::invalid_argument("Internal error: the field <" + std::string(uniqueName) + "> has no columns.");
    }
    return format->getSpaltenwert(wert, column);
}

bool isNumberField(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    return dynamic_cast<const FormatDefinitionZahl*>(meta.getFormatDefinition(uniqueName)) != nullptr;
}

}  // namespace tolvarrules_54_0
