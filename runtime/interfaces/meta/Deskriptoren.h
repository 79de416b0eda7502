#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/interfaces/meta/FormatDeskriptor.h"

// The records that describe a data kind. They are constant data that outlive the model built from them.

namespace tolvarrules_54_0 {

struct AnnotationEintrag {
    std::string_view key;
    std::string_view value{};
};

using AnnotationListe = std::span<const AnnotationEintrag>;

struct DatenartDeskriptor {
    /// The version of the runtime that the tables were written for.
    std::string_view runtimeVersion{};
    char dezimaltrenner = '.';
    std::string_view datenart{};
    /// The assessment year; 0 for none.
    std::int32_t vz = 0;
    /// The year, 1400 to 9999, on whose 1 January the assessment period begins.
    std::int32_t vzBeginnJahr = 0;
    std::string_view appVersion{};
    std::string_view anwendung{};
    std::string_view version{};
    std::string_view branchUrsprung{};
    bool vzBasiert = true;
    /// The payload's root element is the first element of every path.
    bool rootGroupLevelAsRoot = true;
    std::string_view rootElementName{};
    std::string_view schemaSpecificationVersion{};
    std::string_view dvlNamespace{};
    std::string_view anhaengeVersion{};
    std::string_view anhaengeNamespace{};
    bool w29dv = true;
    AnnotationListe annotationen{};
};

/// A group element. Its parent stands before it in the table.
struct ContainerDeskriptor {
    std::string_view pfad;
    /// How often the group may occur; 0 for no limit set.
    std::int32_t maxIndex = 1;
    /// The names or paths of the fields that key its occurrences, separated by ','.
    std::string_view indexFelder{};
    std::int32_t maxUsb = kNotSet;
    /// The path of the field that numbers the usb units; for top-level containers only.
    std::string_view usbIndexFeld{};
    AnnotationListe annotationen{};
};

/// Where an occurrence of a field stands on the paper form.
struct FeldFormZeile {
    /// One index for each level of the field that can repeat, outermost first.
    std::array<std::int32_t, 5> indizes{kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    std::string_view sachbereich{};
    std::string_view kennzahl{};
};

/// A field. Its container is in the container table.
struct FeldDeskriptor {
    /// The position in the table, from 0.
    std::int32_t nummer = 0;
    /// The element name, with "_0", "_1", ... where it occurs under several paths.
    std::string_view uniqueName{};
    std::string_view pfad{};
    /// How often the field may occur in one occurrence of its container.
    std::int32_t maxZeile = 1;
    FormatDeskriptor format{};
    std::string_view formatKennzeichen{};
    std::string_view sonderdruck{};
    std::string_view eingefuegtKennzeichen{};
    std::string_view vordruckZeilennummer{};
    /// The payload writer leaves the field out.
    bool transientField = false;
    bool explicitlyMandatory = false;
    /// The unique name or path of the index field whose value selects the form row.
    std::string_view sbKzIndexFeld{};
    /// The field keys the occurrences of its container.
    bool indexField = false;
    std::int32_t usbHierarchieEbene = kNotSet;
    /// The levels, from 0, whose index counts as 1 when the form row is looked up.
    std::span<const std::int32_t> sbKzRepetition1{};
    std::span<const FeldFormZeile> formZeilen{};
    /// The message when an explicitly mandatory field is missing; empty for the standard text.
    std::string_view pflichtfeldMeldung{};
    AnnotationListe annotationen{};
};

using FeldTabelle = std::span<const FeldDeskriptor>;

/// The code points from `first` to `last`, both included. A data kind's ranges ascend and do not overlap.
struct LegalCharRange {
    char32_t first;
    char32_t last;
};

}  // namespace tolvarrules_54_0
