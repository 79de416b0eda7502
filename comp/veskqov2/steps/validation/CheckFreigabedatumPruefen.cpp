#include "comp/veskqov2/steps/validation/CheckFreigabedatumPruefen.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "comp/veskqov2/adapters/HostSettings.h"
#include "comp/veskqov2/logging/Log.h"
#include "util/text/Conversions.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

std::optional<int> readLeadingNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

std::string getAusgenommeneHersteller(const StepContext& context) {
    const iface::IEinstellungen* settings = findEinstellungen(context.hostContext);
    std::string list;
    if (settings == nullptr || settings->getString(iface::kSettingAusgenommeneHersteller, list) != 0) {
        return {};
    }
    return list;
}

}  // namespace

bool CheckFreigabedatumPruefen::evaluate(const rt::IDaten& /*daten*/, const rt::IIdentifier& /*feld*/,
                                         rt::IdentifierSet& /*workingSet*/, const rt::IdentifierSet& /*faulty*/,
                                         rt::ILogger& /*logger*/) const {
    const iface::IProcessingParameters* parameters = getParameters();
    if (parameters == nullptr) {
        logError("Kontrolldaten nicht verfuegbar");
        return true;
    }
    if (!parameters->shouldSkipReleaseDateCheck()) {
        return true;
    }
    if (!parameters->shouldSend() || istHerstellerAusgenommen(parameters->getTransferDaten().getHerstellerId(),
                                                              getAusgenommeneHersteller(*getContext()))) {
        logInfo("Pruefungen zum Freigabedatum werden deaktiviert");
        return false;
    }
    logWarning("Pruefungen zum Freigabedatum werden nicht deaktiviert");
    return true;
}

bool istHerstellerAusgenommen(const std::string& herstellerId, std::string_view ausgenommene) {
    const std::optional<int> number = readLeadingNumber(herstellerId);
    if (!number) {
        logError("Die Hersteller-ID ", herstellerId, " ist nicht numerisch");
        return false;
    }
    return std::ranges::any_of(util::split(ausgenommene, ","), [&](const std::string& entry) {
        return util::tryFromString<int>(util::trimView(entry)) == number;
    });
}

}  // namespace vesk::qov2
