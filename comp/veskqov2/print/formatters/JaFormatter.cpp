/*
 * Words yes and no values by templates from the global variables. Both formatters build their
 * texts through wordValue, which puts the value into the template. A variable that cannot be read
 * counts as empty, so an absent template and an empty one both lead to the plain value.
 */
#include "comp/veskqov2/print/formatters/JaFormatter.h"

#include <string_view>

#include "comp/veskqov2/print/PrintKeys.h"
#include "util/text/StringUtils.h"

namespace vesk::print2::businesslogic::formatter {
namespace {

/// Empty when the variable or its store is missing.
std::string readVariable(const FieldContext& context, variable_scope_t scope, std::string_view name) {
    const auto variables = context.formatState.getVariables(scope);
    return variables ? variables->getString(name) : std::string();
}

/// The field's value in the wording that a global variable gives.
std::string wordValue(const FieldContext& context, std::string_view variable) {
    const std::string wording = readVariable(context, variable_scope_t::Global, variable);
    const std::string& value = context.dataField.getWert();
    // A template without the placeholder is printed as it stands, and the value does not appear.
    return wording.empty() ? value : util::replaceAll(wording, "${wert}", value);
}

}  // namespace

std::string JaFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    setKennzahlText(kennzahlText, wordValue(context, keys::kTrueKennzahltext));
    return wordValue(context, keys::kTrueDrucktext);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahlText) const {
    const std::string& value = context.dataField.getWert();
    // This has to come before the decision below, which would otherwise take an empty value for a
    // no.
    if (value.empty()) {
        setKennzahlText(kennzahlText, {});
        return {};
    }

    const std::string jaWert = readVariable(context, variable_scope_t::Local, "jaWert");
    // Once "jaWert" is set, it alone decides: with "1", the value "1" is a yes and any other value
    // a no.
    const bool yes = jaWert.empty() ? value == "true" : value == jaWert;
    setKennzahlText(kennzahlText, wordValue(context, yes ? keys::kTrueKennzahltext : keys::kFalseKennzahltext));
    if (value == "true" || value == "false") {
        // The word follows the decision and not the value itself, so with a "jaWert" of "false"
        // the value "false" prints "Ja".
        return yes ? "Ja" : "Nein";
    }
    return wordValue(context, yes ? keys::kTrueDrucktext : keys::kFalseDrucktext);
}

}  // namespace vesk::print2::businesslogic::formatter
