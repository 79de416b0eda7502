#pragma once

#include <string>

// Where a payload holds the parts of a sender's name and address. Every member is the path of a field; an empty one
// stands for a field that the data kind does not have.

namespace vesk::print2::businesslogic {

/// The absolute paths of a data supplier's fields.
struct DatenlieferantPfade {
    std::string name = {};
    std::string strasse = {};
    std::string plz = {};
    std::string ort = {};
    std::string telefon = {};
    std::string email = {};
};

/// The absolute paths of a sender whose fields lie side by side.
struct AbsenderPfade {
    std::string bezeichnung = {};
    std::string vorname = {};
    std::string name = {};
    std::string strasse = {};
    std::string hausnummer = {};
    std::string hausnummerZusatz = {};
    std::string plz = {};
    std::string ort = {};
    std::string land = {};
    std::string auslandsPlz = {};
    std::string postfach = {};
    std::string postfachPlz = {};
    std::string postfachOrt = {};
    std::string grosskundenPlz = {};
    std::string telefon = {};
    std::string email = {};
};

/// Which of the `AbsenderNamenFelder` make up a sender's name.
enum class AbsenderArt : int {
    Person = 0,        ///< `vorname`, `namensvorsatz` and `name`.
    Gemeinschaft = 1,  ///< `name` alone.
    Firma = 2,         ///< `firmenname`.
    Sonstige = 3,      ///< `name` alone.
};

/// The paths of a sender's name and contact fields, relative to a base path.
struct AbsenderNamenFelder {
    std::string vorname = {};
    std::string firmenname = {};
    std::string namensvorsatz = {};
    std::string name = {};
    std::string telefon = {};
    std::string email = {};
};

/// The paths of one form of address, relative to a base path. `land` counts abroad only. A post-box address has
/// `postfach` in place of the street.
struct AbsenderAdressFelder {
    std::string strasse = {};
    std::string hausnummer = {};
    std::string hausnummerZusatz = {};
    std::string plz = {};
    std::string ort = {};
    std::string land = {};
    std::string postfach = {};
};

/// A sender whose payload has a record for the name and one for each form of address.
struct AbsenderRecords {
    std::string basisPfad = {};
    AbsenderNamenFelder namen = {};
    AbsenderAdressFelder inland = {};
    AbsenderAdressFelder ausland = {};
    AbsenderAdressFelder postfach = {};
};

}  // namespace vesk::print2::businesslogic
