/*
 * Turns a format descriptor into the matching format object. createFormatDefinition lets
 * std::visit pick the FormatBuilder overload for the pointer type held in the variant, and that
 * overload constructs the object and passes its ownership to the caller. Plain strings and the
 * three kinds of enumeration share one class, FormatDefinitionString.
 */
#include "runtime/format/definitions/FormatFactory.h"

#include <variant>

#include "runtime/format/definitions/FormatDefinitionDatum.h"
#include "runtime/format/definitions/FormatDefinitionDatumBereich.h"
#include "runtime/format/definitions/FormatDefinitionJa.h"
#include "runtime/format/definitions/FormatDefinitionJaNein.h"
#include "runtime/format/definitions/FormatDefinitionString.h"
#include "runtime/format/definitions/FormatDefinitionVordefiniert.h"
#include "runtime/format/definitions/FormatDefinitionZahl.h"

namespace tolvarrules_54_0 {
namespace {

// Needs a matching overload for each alternative of FormatDeskriptor, because std::visit does not
// compile otherwise. The descriptor pointers are dereferenced without a check, so they must not be
// null.
struct FormatBuilder {
    using Format = std::unique_ptr<IFormatDefinition>;

    // A reference is enough because the builder lives only as long as the std::visit call.
    const std::function<const ITableCache&()>& getTableCache;

    Format operator()(std::monostate /*none*/) const { return nullptr; }
    Format operator()(const FormatDeskriptorZahl* d) const { return std::make_unique<FormatDefinitionZahl>(*d); }
    Format operator()(const FormatDeskriptorString* d) const { return std::make_unique<FormatDefinitionString>(*d); }
    Format operator()(const FormatDeskriptorDatum* d) const { return std::make_unique<FormatDefinitionDatum>(*d); }
    Format operator()(const FormatDeskriptorDatumBereich* d) const {
        return std::make_unique<FormatDefinitionDatumBereich>(*d);
    }
    Format operator()(const FormatDeskriptorJa* d) const { return std::make_unique<FormatDefinitionJa>(*d); }
    Format operator()(const FormatDeskriptorJaNein* d) const { return std::make_unique<FormatDefinitionJaNein>(*d); }
    Format operator()(const FormatDeskriptorVordefiniert* d) const {
        return std::make_unique<FormatDefinitionVordefiniert>(*d);
    }
    Format operator()(const FormatDeskriptorEnumeration* d) const {
        return std::make_unique<FormatDefinitionString>(*d);
    }
    Format operator()(const FormatDeskriptorOffeneEnumeration* d) const {
        return std::make_unique<FormatDefinitionString>(*d);
    }
    Format operator()(const FormatDeskriptorTabellenEnumeration* d) const {
        // The format keeps a pointer to its table instead of a copy. If getTableCache throws, the
        // exception reaches the caller before any format exists.
        return std::make_unique<FormatDefinitionString>(*d, getTableCache());
    }
};

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatDeskriptor& deskriptor,
                                                          const std::function<const ITableCache&()>& getTableCache) {
    return std::visit(FormatBuilder{getTableCache}, deskriptor);
}

}  // namespace tolvarrules_54_0
