/*
 * Collects what an XML reader delivers, as strings and plain fields that a test can inspect.
 * `ReadTarget::read` hands the reader the target itself for the control information, two recording
 * data stores, the Muno recorder, the logger and the error list. Nothing is cleared between reads,
 * so a second one adds to the entries of the first.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/qxml/QXMLReader.h"
#include "tests/support/RecordingLogger.h"

namespace test_support {

using namespace tolvarrules_54_0;

/// An entry such as "/A/B 1 2=value".
inline std::string describeEntry(const IIdentifier& feld, const std::string& wert) {
    std::string text = feld.getName();
    for (const int index : feld.getIndices()) {
        text.append(" ").append(std::to_string(index));
    }
    return text + "=" + wert;
}

// Records each value and still stores it in the base class, so lookups through DatenImpl keep
// working.
struct RecordingDaten : DatenImpl {
    void addWert(const IIdentifier& feld, std::string wert) override {
        // Runs before anything is recorded or stored: if the hook throws, the value appears in
        // neither place.
        beforeAdd();
        // Has to precede the call below, which moves `wert` away.
        entries.push_back(describeEntry(feld, wert));
        DatenImpl::addWert(feld, std::move(wert));
    }

    // Does nothing by default, so `addWert` can call it unchecked. Assigning an empty function
    // would make that call throw.
    std::function<void()> beforeAdd = [] {};
    std::vector<std::string> entries;
};

// Keeps values and ids in one list, which preserves their order. The getters answer with empty
// strings and there is no iterator, so nothing recorded can be read back through the interface.
struct RecordingMunoDaten : IMunoDaten {
    std::string getWert(const IIdentifier* /*feld*/) const override { return {}; }
    void addWert(const IIdentifier& feld, const std::string& id) override {
        entries.push_back(describeEntry(feld, id));
    }
    std::string getMunoId() const override { return {}; }
    void setMunoId(const std::string& id) override { entries.push_back("munoId=" + id); }
    std::string getVerifikationsId() const override { return {}; }
    void setVerifikationsId(const std::string& id) override { entries.push_back("verifikationsId=" + id); }
    std::unique_ptr<IMunoDatenIterator> createIterator() const override { return nullptr; }

    std::vector<std::string> entries;
};

/// Everything that a read fills.
struct ReadTarget : ISteuerungsInformation {
    // The logger keeps lines of other levels too; this only makes its remaining switches answer
    // false.
    ReadTarget() { logger.enabled = {RecordingLogger::Level::Error}; }

    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& text) override { art = text; }
    void setVersion(const std::string& text) override { version = text; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(const std::string& text) override { anhaengeVersion = text; }

    void read(std::string_view payload, const IXMLReader& reader = QXMLReader(true)) {
        reader.read(payload, {*this, daten, nullptr, &aliases, &muno}, logger, fehler);
    }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
    RecordingDaten daten;
    RecordingDaten aliases;
    RecordingMunoDaten muno;
    RecordingLogger logger;
    XMLFehlerListe fehler;
};

}  // namespace test_support
