#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/interfaces/meta/IMetaDataValidierung.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/validation/FormalFault.h"
#include "runtime/validation/LegalCharTester.h"

namespace tolvarrules_54_0 {

class CheckCommand;

/// One walk over the delivered occurrences of a block. It reports each formal error and fills the command's value
/// store, so that the rules read only values that passed.
class FormalCheck {
public:
    /// Both must outlive the check. Throws `std::invalid_argument` when the command's value store has no data.
    FormalCheck(CheckCommand& command, IErgebnis& ergebnis);

    /// Called once. Answers how many values were accepted in spite of a finding.
    std::int32_t run();

private:
    static constexpr std::size_t kNodeBufferSize = 16 * 1024;

    /// `wert` is the delivered value of the occurrence.
    void checkOccurrence(const IIdentifier& occurrence, std::string wert);
    void checkContainer(const IIdentifier& occurrence, std::string text);
    void checkField(const IIdentifier& occurrence, const FeldEckdaten& feld, std::string wert);
    /// Both forms of the value; nothing when it is rejected.
    std::optional<RtValueStore::Wert> readValue(const IIdentifier& occurrence, const IFormatDefinition& format,
                                                std::string wert);
    std::optional<FormalFault> findTextFault(const std::string& wert, const IFormatDefinition& format) const;

    void addEnclosingContainers();
    void storeAcceptedValues();
    void reportUnmodelledFields();

    /// Reports the fault, if there is one, and tells whether there was.
    bool reported(const IIdentifier& occurrence, const std::optional<FormalFault>& fault);

    CheckCommand& command_;
    IErgebnis& ergebnis_;
    const IMetaDataValidierung& meta_;
    RtValueStore& store_;
    const IDaten& daten_;
    LegalCharTester zeichenTester_;
    /// A value that passed.
    struct Accepted {
        RtValueStore::Wert wert;
        /// What the model says about a field, known from its check; nothing for a container.
        std::optional<FeldEckdaten> feld = std::nullopt;
    };
    /// The nodes of the maps below live no longer than the check, which takes them from here rather than one by one
    /// from the heap. A typical block fits into the first buffer, which comes from the heap too, so that a check needs
    /// little stack. Declared before the maps, so that it outlives them.
    std::pmr::monotonic_buffer_resource nodes_{kNodeBufferSize};
    /// The values wait here under their delivered usb, which can be translated only when all of them are known.
    std::pmr::map<RtInternalIdentifier, Accepted> accepted_{&nodes_};
    std::int32_t tolerierteFehler_ = 0;
};

}  // namespace tolvarrules_54_0
