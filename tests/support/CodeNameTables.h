#pragma once

#include "tests/support/SyntheticModel.h"

namespace test_support {

/// The synthetic data kind with its annotation for code names, and a group that users know as "/Akte/bs:ass.fix" with
/// the index field "de:art" and the whole number "de:wert.netto".
inline SyntheticTables codeNameTables() {
    static constexpr tolvarrules_54_0::AnnotationEintrag kAnnotations[] = {{"_Cpp_point_colon_instead_substitute", ""}};
    SyntheticTables tables;
    tables.datenart.annotationen = kAnnotations;
    tables.container.push_back({.pfad = "/Akte/bs__coass__ptfix", .maxIndex = 2, .indexFelder = "de__coart"});
    tables.felder.push_back({.uniqueName = "de__coart",
                             .pfad = "/Akte/bs__coass__ptfix/de__coart",
                             .format = &synthetic::kKind,
                             .indexField = true});
    tables.felder.push_back({.uniqueName = "de__cowert__ptnetto",
                             .pfad = "/Akte/bs__coass__ptfix/de__cowert__ptnetto",
                             .format = &synthetic::kCount});
    return tables;
}

}  // namespace test_support
