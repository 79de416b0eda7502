#pragma once

#include <string>

#include "host/api/print/SimplyTypedMap.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace test_support {

/// Everything that a fixation is called with, at first around an empty block.
struct FixationCall {
    FixationCall() {
        daten.defdaten = &host.defdaten;
        state.dataSet->printDaten = &daten;
    }

    /// Gives the block a value, for the data-set service and the print data alike.
    void add(const std::string& path, const std::string& wert) {
        state.dataSet->add(path, wert);
        daten.values[path] = wert;
    }

    /// Adds values by their paths below `prefix`.
    void addAll(const std::string& prefix, const print2::EntryMap& values) {
        for (const auto& [path, wert] : values) {
            add(prefix + path, wert);
        }
    }

    /// The exports whose names start with `prefix`, by the rest of their names.
    print2::EntryMap exportsBelow(const std::string& prefix) const {
        print2::EntryMap found;
        for (const auto& [name, value] : exports.getEntries()) {
            if (name.starts_with(prefix)) {
                found.emplace(name.substr(prefix.size()), value);
            }
        }
        return found;
    }

    FakeHost host;
    FakeTransferDaten& transfer = host.request.parameters.transferDaten;
    vesk::qov2::QOVDaten block;
    FakePrintDaten daten{host.request.parameters, block};
    FakePrintState state;
    print2::SimplyTypedMap parameters;
    print2::SimplyTypedMap exports;
};

}  // namespace test_support
