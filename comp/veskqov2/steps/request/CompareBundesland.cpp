#include "comp/veskqov2/steps/request/CompareBundesland.h"

#include <optional>
#include <string>

#include "comp/veskqov2/data/Empfaenger.h"
#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/ExpectDefdaten.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

/// Nothing for a tax office that does not begin with a number. Only a tax office needs `defdaten`.
std::optional<std::string> findLaenderkuerzel(const Empfaenger& empfaenger, const iface::IDefdatenHost* defdaten) {
    if (!empfaenger.isFinanzamt()) {
        return std::string(empfaenger.text);
    }
    if (const std::optional<int> bundesland = empfaenger.getBundesland()) {
        return defdaten->getLaenderkuerzel(*bundesland);
    }
    return std::nullopt;
}

}  // namespace

int CompareBundesland::compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const {
    const Empfaenger firstEmpfaenger(first);
    const Empfaenger otherEmpfaenger(other);
    if ((firstEmpfaenger.isFinanzamt() || otherEmpfaenger.isFinanzamt()) && !expectDefdaten(context.defdaten)) {
        return util::VESK_GLOBAL_INTERNER_FEHLER;
    }
    const std::optional<std::string> firstLand = findLaenderkuerzel(firstEmpfaenger, context.defdaten);
    const std::optional<std::string> otherLand = findLaenderkuerzel(otherEmpfaenger, context.defdaten);
    if (!firstLand || !otherLand) {
        logError("Ein angegebender Empfaenger ist nicht numerisch (", firstEmpfaenger.text, "\" oder: \"",
                 otherEmpfaenger.text, ')');
        return util::VESK_OK;
    }
    if (*firstLand != *otherLand) {
        logError("Die angegebenen Werte \"", firstEmpfaenger.text, "\" und: \"", otherEmpfaenger.text,
                 "\" im Empfaenger gehoeren nicht zum selben Bundesland");
        return resultCode_;
    }
    return util::VESK_OK;
}

}  // namespace vesk::qov2
