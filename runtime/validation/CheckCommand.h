#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/data/IErgebnis.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/store/ValidierungsParameter.h"

namespace tolvarrules_54_0 {

/// What lives for the check of one block, and the first phase of that check: the formal check of every value.
/// Serves one block, on one thread.
class CheckCommand {
public:
    /// `metaDaten` and `logger` must outlive the command.
    /// Throws `UngueltigeDarstellungsInformationException` for display settings that are not allowed.
    CheckCommand(ValidierungsParameter parameter, const IMetaDataValidierung& metaDaten, ILogger& logger);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    /// Checks every occurrence of the data that the value store was given. Accepted values go into the store;
    /// rejected ones are marked there as faulty.
    void checkFormal(IErgebnis& ergebnis);

    /// Adds an error of the check "formalePruefung", with the location of `feld` in place of every "<fieldName>".
    /// Does nothing unless the run reports formal errors.
    void reportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, std::string_view errorKey,
                           std::string_view text) const;
    /// The same, after a line in the log.
    void logAndReportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, std::string_view errorKey,
                                 std::string_view text);

    /// Formal errors belong to the error rules; without those, values are still checked but nothing is reported.
    bool isFormaleFehlerMelden() const;
    /// How many values the formal check accepted in spite of a finding.
    std::int32_t getTolerierteFehler() const { return tolerierteFehler_; }

    ValidationLogger& getLogger() { return logger_; }
    const ValidierungsParameter& getParameter() const { return parameter_; }
    const Darstellung& getDarstellung() const { return darstellung_; }
    const IMetaDataValidierung& getMetaDaten() const { return metaDaten_; }
    RtValueStore& getWerteSpeicher() { return werteSpeicher_; }

private:
    ValidationLogger logger_;
    ValidierungsParameter parameter_;
    Darstellung darstellung_;
    const IMetaDataValidierung& metaDaten_;
    RtValueStore werteSpeicher_;
    std::int32_t tolerierteFehler_ = 0;
};

}  // namespace tolvarrules_54_0
