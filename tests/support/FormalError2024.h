#pragma once

#include <string>
#include <utility>

#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"
#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/interfaces/data/LoggerImpl.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "tests/support/FakeDefdaten.h"

namespace test_support {

/// The key and text of the error that a 2024 field's format finds in a value, with "F" for the field's location.
/// Both are empty for a valid value.
inline std::pair<std::string, std::string> findFormalError(const std::string& feldId, const std::string& wert) {
    using namespace tolvarrules_54_0;
    const IMetaDataValidierung& view = vesk_ustva_2024::Meta_vesk_ustva_2024::getInstance().getMetaDataValidierung();
    struct Daten : DatenImpl {
        std::string getPfad(const IIdentifier* /*feld*/) const override { return "F"; }
    } daten;
    const RtExternalIdentifier feld(view.getPfadName(feldId), view.getMaxIndices(feldId), kNoUsb);
    const Darstellung darstellung('.', {}, 2024);
    const FakeDefdaten defdaten;
    LoggerImpl logger;
    ValidationLogger validationLogger(logger);
    ErgebnisFacade ergebnis;
    view.getFormatDefinition(feldId)->validate(
        {wert, feld, ergebnis, false, darstellung, &defdaten, validationLogger, daten}, view);
    if (ergebnis.getErgebnisse().empty()) {
        return {};
    }
    return {ergebnis.getErgebnisse().front().id, ergebnis.getErgebnisse().front().text};
}

}  // namespace test_support
