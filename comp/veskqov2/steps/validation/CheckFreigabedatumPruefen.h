#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/steps/validation/QovApplikationsbedingungen.h"

namespace vesk::qov2 {

/// Holds when the rules about the release date apply. A request may ask to skip them; one that is going to be sent
/// gets its way only for a producer in the host setting `kSettingAusgenommeneHersteller`.
class CheckFreigabedatumPruefen final : public QovApplikationsbedingung {
public:
    /// What the rules call the condition.
    static constexpr std::string_view kName = "VESK_DV_Freigabedatum_pruefen";

    bool evaluate(const rt::IDaten& daten, const rt::IIdentifier& feld, rt::IdentifierSet& workingSet,
                  const rt::IdentifierSet& faulty, rt::ILogger& logger) const override;
};

/// Whether the number that `herstellerId` begins with is in the comma-separated list. An id that begins with no
/// number is logged and not exempt.
bool istHerstellerAusgenommen(const std::string& herstellerId, std::string_view ausgenommene);

}  // namespace vesk::qov2
