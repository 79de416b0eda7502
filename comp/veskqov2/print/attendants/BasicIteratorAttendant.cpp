/*
 * Fills the local variable store from which a page template prints a field. The start hooks write
 * the number of the enclosing form, sub-area or MZI area; a block or MZI area also raises a flag.
 * The next processDataField call reads that flag, sets the extra spacing and lowers the flag in
 * the block's store, so a start hook has to run before the field it is meant for. The printed
 * value comes from the formatter registered for the field's format. State lives in the stores of
 * the FormatState, not in the object.
 */
#include "comp/veskqov2/print/attendants/BasicIteratorAttendant.h"

#include <cstdint>
#include <string_view>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/attendants/KeyTexts.h"
#include "comp/veskqov2/print/attendants/LocalVariables.h"
#include "comp/veskqov2/print/formatters/FormatterRegistry.h"
#include "host/api/print/DataSetServiceVESKDataImpl.h"
#include "host/api/print/VariableNames.h"

namespace vesk::print2 {
namespace {

using businesslogic::formatter::FieldContext;
using businesslogic::formatter::FormatterRegistry;
using qov2::logDebug;
using qov2::logError;

/// 1 while the next field is the first of its block or MZI area.
constexpr std::string_view kFirstFieldFlag = "setzeAbstandVorErstemFeld";
// A template overrides the spacing by defining this variable; kDefaultSpacing is a text because
// the result goes into a string variable.
constexpr std::string_view kFirstFieldSpacing = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr std::string_view kDefaultSpacing = "5";
constexpr std::string_view kSachbereichKennzahl = "99";

// For hooks that carry on without the store. It does the same lookup as requireLocalVariables, but
// the message says that the lack is ignored. Callers must test for null.
BaseIntrusivePtr<FormatStateVariables> findLocalVariables(const FormatState& state) {
    auto variables = state.getVariables(variable_scope_t::Local);
    if (!variables) {
        logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(variable_scope_t::Local),
                 " nicht zugreifen - wird ignoriert!");
    }
    return variables;
}

// Null after logging when the state has no such service. formatFieldValue then formats without
// print data, while getReligionText gives up with an empty text.
BaseIntrusivePtr<DataSetServiceVESKDataImpl> findDataSetService(const FormatState& state) {
    auto service = DataSetServiceVESKDataImpl::find(state);
    if (!service) {
        logError("Kann Service ", DataSetServiceVESKDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf VESKData nicht auffinden - wird ignoriert");
    }
    return service;
}

// Acts just when the flag is 1. After startBlock the first field finds 1, gets "haru.platzDavor"
// and sets the flag to 0; the second field finds 0 and returns at once. A flag that was never set
// counts as not first.
void setFirstFieldSpacing(const FormatState& state, FormatStateVariables& variables) {
    std::int32_t isFirst = 0;
    if (!variables.getIntVariable(kFirstFieldFlag, isFirst) || isFirst != 1) {
        return;
    }
    // Goes in holding the default "5", for a template that defines no value of its own.
    std::string spacing(kDefaultSpacing);
    if (!variables.getStringVariable(kFirstFieldSpacing, spacing)) {
        logDebug("Abstandswert nicht als Variable '", kFirstFieldSpacing,
                 "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", spacing);
    }
    variables.setStringVariable("haru.platzDavor", spacing);

    // The field's own store is gone by the time the next field reads the flag.
    if (const auto blockVariables = state.getBlockVariables(variable_scope_t::Local)) {
        blockVariables->setIntVariable(kFirstFieldFlag, 0);
    }
}

void setAndLog(FormatStateVariables& variables, std::string_view name, std::string_view value) {
    variables.setStringVariable(name, value);
    logDebug('\t', name, "\t:\t", value);
}

// The key variable is written for each field, the Sachbereich itself only when the field has one.
// Without one, that variable is not touched, not even emptied.
void setSachbereich(FormatStateVariables& variables, const DataField& field) {
    variables.setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), kSachbereichKennzahl);
    if (field.hasSachbereich()) {
        setAndLog(variables, getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
    } else {
        logDebug("Kein Sachbereich fuer Feld mit ID=", field.getKennung(), " gesetzt");
    }
}

// The mark's text is defined by the template. It is looked up for marked fields alone, so a
// missing definition is logged only where it matters. The output variable is written in either
// case, and an unmarked field gets an empty text, which replaces the mark of an earlier field.
void setMunoMarkierung(FormatStateVariables& variables, const DataField& field) {
    std::string marker;
    if (field.hasMunoMarkierung() && !variables.getStringVariable("k_muno_markierung", marker)) {
        logError("Keine Definition fuer \"k_muno_markierung\" gefunden");
    }
    variables.setStringVariable(getPrintOutput_VAR_FIELD_MUNOMARKIERUNG(), marker);
}

// kennzahlText is the formatter's second result, so formatFieldValue must have run before. A field
// without a Kennzahl leaves both variables untouched.
void setKennzahl(FormatStateVariables& variables, const DataField& field, std::string_view kennzahlText) {
    if (field.hasKennzahl()) {
        setAndLog(variables, getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        variables.setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlText);
    } else {
        logDebug("Keine Kennzahl fuer Feld mit ID=", field.getKennung(), " gesetzt");
    }
}

}  // namespace

void BasicIteratorAttendant::startBlock(FormatState& state) {
    if (const auto variables = requireLocalVariables(state)) {
        variables->setIntVariable(kFirstFieldFlag, 1);
    }
}

// Without a local store nothing is set, and the block's first-field flag stays raised for the next
// field.
void BasicIteratorAttendant::processDataField(FormatState& state, const BaseIntrusivePtr<DataField>& field) {
    const auto variables = requireLocalVariables(state);
    if (!variables) {
        return;
    }
    logDebug("Befuellung des Contexts mit Context-ID=", variables->getContextId(),
             "mit Werten aus Feld mit Kennung = ", field->getKennung());
    setFirstFieldSpacing(state, *variables);
    setSachbereich(*variables, *field);
    setMunoMarkierung(*variables, *field);

    std::string printText;
    std::string kennzahlText;
    // Fills both texts in one formatter run; the two steps below depend on it.
    formatFieldValue(state, *field, printText, &kennzahlText);
    variables->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), printText);
    setKennzahl(*variables, *field, kennzahlText);
}

void BasicIteratorAttendant::startVordruck(FormatState& state, const FormatTemplateInstanceAbstract& instance,
                                           int number) {
    if (const auto variables = findLocalVariables(state)) {
        variables->setStringVariable("vordrucknr", std::to_string(number));
        variables->setStringVariable("vordruck.name", instance.getTemplate().getName());
    }
}

void BasicIteratorAttendant::startUntersachbereich(FormatState& state, int number) {
    if (const auto variables = findLocalVariables(state)) {
        variables->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(number));
    }
}

// Raises the flag again even if the surrounding block has already printed fields, so the first
// field of each MZI area is set apart too.
void BasicIteratorAttendant::startMziBereich(FormatState& state, int number) {
    if (const auto variables = findLocalVariables(state)) {
        variables->setStringVariable("mzibereich.aktuellerMZI", std::to_string(number));
        variables->setIntVariable(kFirstFieldFlag, 1);
    }
}

// A missing store or service does not stop the formatting: the matching member of the context
// keeps its initial value and the formatter runs all the same. Formatters must therefore cope with
// a context that lacks the assessment year or the print data.
void BasicIteratorAttendant::formatFieldValue(FormatState& state, const DataField& field, std::string& printText,
                                              std::string* kennzahlText) {
    const auto& formatter = FormatterRegistry::instance().getFormatter(field.getFeldformat());

    FieldContext context{.dataField = field, .formatState = state};
    if (const auto variables = findLocalVariables(state)) {
        context.veranlagungszeitraum = variables->getString(keys::kVeranlagungszeitraum);
    }
    const auto service = findDataSetService(state);
    if (service) {
        context.printDaten = service->getPrintDaten();
    } else {
        logError("DataSetService nicht gefunden - wird ignoriert");
    }
    printText = formatter.format(context, kennzahlText);
}

std::string BasicIteratorAttendant::getRechtsformText(const DataField& field) {
    return std::string(lookupRechtsform(field.getWert()));
}

// For key "10" in field "0100402" the answer is the value of companion field "0100422". Other keys
// go to the table: "01" gives "evangelisch-lutherisch" for 2011 and "Evangelisch-lutherisch" for
// 2012.
std::string BasicIteratorAttendant::getReligionText(FormatState& state, const DataField& field,
                                                    int veranlagungszeitraum) {
    const auto service = findDataSetService(state);
    if (!service) {
        return {};
    }
    logDebug("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
    logDebug("Religionskey wird ersetzt");
    if (field.getWert() == kOtherReligion) {
        logDebug("freieReligionField gelesen.");
        // When the service finds no companion, control falls through to the table, which has an
        // entry for "10" as well.
        if (const auto companion = service->getDataField(getFreeReligionField(field.getKennung()))) {
            return companion->getWert();
        }
    }
    return std::string(lookupReligion(field.getWert(), veranlagungszeitraum));
}

}  // namespace vesk::print2
