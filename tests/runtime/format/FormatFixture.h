/*
 * Gives format tests one field, one set of display settings and one store of findings, and wraps
 * validate and convert so that tests compare plain strings. A changed setting takes effect at the
 * next call, because the helpers build a new Darstellung from the settings each time.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "tests/support/FakeDefdaten.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {

/// Checks and converts values of a field that messages call "F", under display settings that a test may change.
class FormatFixture : public testing::Test {
protected:
    // Fixes the path to "F", so expected messages can be written out in full.
    struct NamedDaten : DatenImpl {
        std::string getPfad(const IIdentifier* /*feld*/) const override { return "F"; }
    };

    Darstellung darstellung() const { return {'.', settings, 2024}; }

    FeldValidierungsKontext kontext(const std::string& wert, const Darstellung& display, bool suppress = false) {
        return {wert, feld, ergebnis, suppress, display, &defdaten, logger, daten};
    }

    /// "key: text" of the one error reported, or "" for a valid value.
    std::string error(const IFormatDefinition& format, const std::string& wert) {
        // Drops findings of earlier calls, so that the count and front() below concern this value
        // alone.
        ergebnis = {};
        const FormalResult result = format.validate(kontext(wert, darstellung()), model.view());
        // Holds for each value tested: Valid goes with no finding, any other result with exactly
        // one.
        EXPECT_EQ(ergebnis.getAnzahl(), result == FormalResult::Valid ? 0 : 1) << wert;
        if (ergebnis.getErgebnisse().empty()) {
            return {};
        }
        return ergebnis.getErgebnisse().front().id + ": " + ergebnis.getErgebnisse().front().text;
    }

    // For a valid value find returns npos, and substr then yields the whole, empty message.
    std::string errorKey(const IFormatDefinition& format, const std::string& wert) {
        const std::string message = error(format, wert);
        return message.substr(0, message.find(':'));
    }

    std::string toDisplay(const IFormatDefinition& format, const std::string& wert) const {
        return format.convert(wert, darstellung(), true, &defdaten);
    }

    std::string toInternal(const IFormatDefinition& format, const std::string& wert) const {
        return format.convert(wert, darstellung(), false, &defdaten);
    }

    DarstellungsInformation settings;
    test_support::SyntheticModel model;
    test_support::FakeDefdaten defdaten;
    test_support::RecordingLogger log;
    // Has to stay below log, from which it is built, as members are initialised in order of
    // declaration.
    ValidationLogger logger{log};
    NamedDaten daten;
    RtExternalIdentifier feld{"/A/F", 1, 2, kNoUsb};
    ErgebnisFacade ergebnis;
};

}  // namespace tolvarrules_54_0
