#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vesk::plugin2::iface {

/// (name, value) of the index fields of the containers around a field, outermost first.
using Indexfelder = std::vector<std::pair<std::string, std::string>>;

/// All that is said about one finding. What does not apply is empty.
struct ResultValues {
    /// Names the block.
    std::string nutzdatenTicket = {};
    /// The field with the index of each level, such as "/Anmeldungssteuern[1]/Erstellungsdatum[1]".
    std::string feldPfad = {};
    /// The index of the field itself, in decimal.
    std::string lastIndex = {};
    /// The index of the outermost level, in decimal.
    std::string firstIndex = {};
    /// The line of the paper form.
    std::string vordruckZeilennummer = {};
    Indexfelder indexfelder = {};
    /// The number of the repeating top-level unit, in decimal.
    std::string usb = {};
    /// The sender's own label for the field.
    std::string privateKennnummer = {};
    std::string regelName = {};
    /// The id of the error or hint.
    std::string id = {};
    /// For the user, in German.
    std::string message = {};

    bool operator==(const ResultValues&) const = default;
};

/// A finding under construction; each operation sets the like-named member of `ResultValues`. Made by the host's
/// collector and owned by the plugin.
class IResultEntry {
public:
    virtual ~IResultEntry() = default;

    virtual void setNutzdatenTicket(const std::string& ticket) = 0;
    virtual void setFeldPfad(const std::string& pfad) = 0;
    virtual void setLastIndex(const std::string& index) = 0;
    virtual void setFirstIndex(const std::string& index) = 0;
    virtual void setVordruckZeilennummer(const std::string& zeilennummer) = 0;
    virtual void setIndexfelder(const Indexfelder& indexfelder) = 0;
    virtual void setUsb(const std::string& usb) = 0;
    virtual void setPrivateKennnummer(const std::string& kennnummer) = 0;
    virtual void setRegelName(const std::string& name) = 0;
    virtual void setId(const std::string& id) = 0;
    virtual void setMessage(const std::string& message) = 0;
};

/// Receives the findings of one `process` call, block by block, on the calling thread. Implemented and owned by the
/// host, which copies what it keeps.
class IResultCollector {
public:
    virtual ~IResultCollector() = default;

    /// A new empty entry, never null.
    virtual std::unique_ptr<IResultEntry> createEntry() = 0;
    /// Adds an error that concerns a block as a whole and has only a number and a text.
    virtual void addError(const std::string& ticket, int number, const std::string& text) = 0;
    /// Adds an error in one call.
    virtual void addCompleteError(const ResultValues& values) = 0;
    /// Adds an entry of this collector's `createEntry` as an error.
    virtual void addErrorEntry(const IResultEntry& entry) = 0;
    /// Adds an entry of this collector's `createEntry` as a hint.
    virtual void addHintEntry(const IResultEntry& entry) = 0;
};

}  // namespace vesk::plugin2::iface
