/*
 * Holds every field of the 2024 return in constant tables, one for each group that has fields, and
 * turns them into the records that the runtime reads. The tables are written for people: a row
 * gives only what is particular to the field, and columns left out stay empty. On the first
 * request FeldRecords walks through the groups in order, numbers the fields, builds their full
 * paths and adds a form row where there is a Kennzahl. The records point into the tables and into
 * storage owned by FeldRecords, which therefore stays in place until the program ends.
 */
#include "rules/ustva2024/model/Felder.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ustva2024/model/Formate.h"

namespace vesk_ustva_2024 {
namespace {

using namespace formate;

/// One field. Every field occurs at most once in its group, and only the rules say which are required.
struct Feld {
    /// The element name. A name that occurs in several groups gets "_0", "_1", ... in the byte order of the paths.
    std::string_view id;
    // The last part of the path, without a suffix. Rules that serve several groups look a field up
    // by group and element, as in fieldIn(group, "Jahr"), and get the id back.
    std::string_view element;
    // Initialised from the address of a format. The tables are `constexpr`, so that format must
    // have static storage, and each length of kText is an object of its own.
    tolvarrules_54_0::FormatDeskriptor format;
    /// The number of the field's box on the paper form.
    std::string_view kennzahl{};
    /// The line of the paper form.
    std::string_view zeile{};
    /// The inserted-field letter. A payload must not deliver a field marked "J" or "P".
    std::string_view eingefuegt{};
};

// clang-format off
constexpr Feld kAnmeldungssteuern[] = {
    // id                element             format   Kz  line inserted
    {"Erstellungsdatum", "Erstellungsdatum", &kDatum, "", "",  "E"},
};

// The path of this group sorts before all those under Steuerfall, so every name shared with them
// gets "_0" here.
constexpr Feld kDatenLieferant[] = {
    // id         element    format      Kz  line inserted
    {"Name_0",    "Name",    &kText<45>, "", "",  "E"},
    {"Strasse",   "Strasse", &kText<30>, "", "",  "E"},
    {"PLZ_0",     "PLZ",     &kText<12>, "", "",  "E"},
    {"Ort_0",     "Ort",     &kText<30>, "", "",  "E"},
    {"Telefon_0", "Telefon", &kText<20>, "", "",  "E"},
    {"Email_0",   "Email",   &kText<70>, "", "",  "E"},
};

// Has the same elements and formats as kUnternehmer, but the suffixes are not simply 0 and 1: the
// supplier already holds Name_0 and the client Name_2, which leaves Name_1 for this group and
// Name_3 for the entrepreneur. Adding an element to one group can thus rename fields in others,
// and rules that spell out a unique name must follow.
constexpr Feld kBerater[] = {
    // id                   element              format
    {"Bezeichnung_0",       "Bezeichnung",       &kText<50>},
    {"Name_1",              "Name",              &kText<60>},
    {"Vorname_0",           "Vorname",           &kText<30>},
    {"Namensvorsatz_0",     "Namensvorsatz",     &kText<20>},
    {"Namenszusatz_0",      "Namenszusatz",      &kText<20>},
    {"Str_0",               "Str",               &kText<33>},
    {"Hausnummer_0",        "Hausnummer",        &kHausnummer},
    {"HNrZusatz_0",         "HNrZusatz",         &kText<15>},
    {"AnschriftenZusatz_0", "AnschriftenZusatz", &kText<40>},
    {"Ort_1",               "Ort",               &kText<34>},
    {"PLZ_1",               "PLZ",               &kPostleitzahl},
    {"AuslandsPLZ_0",       "AuslandsPLZ",       &kText<13>},
    {"Land_0",              "Land",              &kText<20>},
    {"PostfachOrt_0",       "PostfachOrt",       &kText<34>},
    {"Postfach_0",          "Postfach",          &kText<10>},
    {"PostfachPLZ_0",       "PostfachPLZ",       &kPostleitzahl},
    {"GKPLZ_0",             "GKPLZ",             &kPostleitzahl},
    {"Telefon_1",           "Telefon",           &kText<20>},
    {"Email_1",             "Email",             &kText<70>},
};

// Sits between Berater and Unternehmer in path order, hence Name_2 and Vorname_1. The two other
// fields occur nowhere else and keep their plain names.
constexpr Feld kMandant[] = {
    // id                     element                  format      Kz  line inserted
    {"Name_2",                "Name",                  &kText<60>, "", "",  "E"},
    {"Vorname_1",             "Vorname",               &kText<30>, "", "",  "E"},
    {"MandantenNr",           "MandantenNr",           &kText<60>, "", "",  "E"},
    {"Bearbeiterkennzeichen", "Bearbeiterkennzeichen", &kText<20>, "", "",  "E"},
};

constexpr Feld kUnternehmer[] = {
    // id                   element              format
    {"Bezeichnung_1",       "Bezeichnung",       &kText<50>},
    {"Name_3",              "Name",              &kText<60>},
    {"Vorname_2",           "Vorname",           &kText<30>},
    {"Namensvorsatz_1",     "Namensvorsatz",     &kText<20>},
    {"Namenszusatz_1",      "Namenszusatz",      &kText<20>},
    {"Str_1",               "Str",               &kText<33>},
    {"Hausnummer_1",        "Hausnummer",        &kHausnummer},
    {"HNrZusatz_1",         "HNrZusatz",         &kText<15>},
    {"AnschriftenZusatz_1", "AnschriftenZusatz", &kText<40>},
    {"Ort_2",               "Ort",               &kText<34>},
    {"PLZ_2",               "PLZ",               &kPostleitzahl},
    {"AuslandsPLZ_1",       "AuslandsPLZ",       &kText<13>},
    {"Land_1",              "Land",              &kText<20>},
    {"PostfachOrt_1",       "PostfachOrt",       &kText<34>},
    {"Postfach_1",          "Postfach",          &kText<10>},
    {"PostfachPLZ_1",       "PostfachPLZ",       &kPostleitzahl},
    {"GKPLZ_1",             "GKPLZ",             &kPostleitzahl},
    {"Telefon_2",           "Telefon",           &kText<20>},
    {"Email_2",             "Email",             &kText<70>},
};

constexpr Feld kUmsatzsteuervoranmeldung[] = {
    // id                  element             format                  Kz    line  inserted
    {"Jahr_2",             "Jahr",             &kJahr},
    {"Zeitraum",           "Zeitraum",         &kZeitraum},
    {"Steuernummer_2",     "Steuernummer",     &kSteuernummer},
    {"Kz09_2",             "Kz09",             &kKennzahl09,           "9",  "",   "E"},
    {"Kz10_1",             "Kz10",             &kAnkreuzfeld,          "10", "10", "S"},
    {"Kz21",               "Kz21",             &kEuro,                 "21", "34"},
    {"Kz22",               "Kz22",             &kAnkreuzfeld,          "22", "11", "S"},
    {"Kz23_2",             "Kz23",             &kAnkreuzfeld,          "23", "54"},
    {"Kz23_Begruendung_2", "Kz23_Begruendung", &kText<180>,            "",   "55"},
    {"Kz26_1",             "Kz26",             &kAnkreuzfeld,          "26", "53"},
    {"Kz29_1",             "Kz29",             &kAnkreuzfeld,          "29", "52"},
    {"Kz35",               "Kz35",             &kEuro,                 "35", "15"},
    {"Kz36",               "Kz36",             &kEuroCent,             "36", "15"},
    {"Kz37",               "Kz37",             &kEuroCentNichtNegativ, "37", "51"},
    {"Kz39",               "Kz39",             &kEuroCentNichtNegativ, "39", "48"},
    {"Kz41",               "Kz41",             &kEuro,                 "41", "18"},
    {"Kz42",               "Kz42",             &kEuro,                 "42", "32"},
    {"Kz43",               "Kz43",             &kEuro,                 "43", "21"},
    {"Kz44",               "Kz44",             &kEuro,                 "44", "19"},
    {"Kz45",               "Kz45",             &kEuro,                 "45", "35"},
    {"Kz46",               "Kz46",             &kEuro,                 "46", "29"},
    {"Kz47",               "Kz47",             &kEuroCent,             "47", "29"},
    {"Kz48",               "Kz48",             &kEuro,                 "48", "22"},
    {"Kz49",               "Kz49",             &kEuro,                 "49", "20"},
    {"Kz50",               "Kz50",             &kEuroNichtNegativ,     "50", "50"},
    {"Kz59",               "Kz59",             &kEuroCent,             "59", "42"},
    {"Kz60",               "Kz60",             &kEuro,                 "60", "33"},
    {"Kz61",               "Kz61",             &kEuroCent,             "61", "38"},
    {"Kz62",               "Kz62",             &kEuroCent,             "62", "39"},
    {"Kz63",               "Kz63",             &kEuroCent,             "63", "41"},
    {"Kz64",               "Kz64",             &kEuroCent,             "64", "43"},
    {"Kz65",               "Kz65",             &kEuroCent,             "65", "45"},
    {"Kz66",               "Kz66",             &kEuroCent,             "66", "37"},
    {"Kz67",               "Kz67",             &kEuroCent,             "67", "40"},
    {"Kz69",               "Kz69",             &kEuroCent,             "69", "46"},
    {"Kz73",               "Kz73",             &kEuro,                 "73", "30"},
    {"Kz74",               "Kz74",             &kEuroCent,             "74", "30"},
    {"Kz76",               "Kz76",             &kEuro,                 "76", "17"},
    {"Kz77",               "Kz77",             &kEuro,                 "77", "16"},
    {"Kz80",               "Kz80",             &kEuroCent,             "80", "17"},
    {"Kz81",               "Kz81",             &kEuro,                 "81", "12"},
    {"Kz83",               "Kz83",             &kEuroCent,             "83", "49"},
    {"Kz84",               "Kz84",             &kEuro,                 "84", "31"},
    {"Kz85",               "Kz85",             &kEuroCent,             "85", "31"},
    {"Kz86",               "Kz86",             &kEuro,                 "86", "13"},
    {"Kz87",               "Kz87",             &kEuro,                 "87", "14"},
    {"Kz89",               "Kz89",             &kEuro,                 "89", "24"},
    {"Kz91",               "Kz91",             &kEuro,                 "91", "23"},
    {"Kz93",               "Kz93",             &kEuro,                 "93", "25"},
    {"Kz90",               "Kz90",             &kEuro,                 "90", "26"},
    {"Kz94",               "Kz94",             &kEuro,                 "94", "28"},
    {"Kz95",               "Kz95",             &kEuro,                 "95", "27"},
    {"Kz96",               "Kz96",             &kEuroCent,             "96", "28"},
    {"Kz98",               "Kz98",             &kEuroCent,             "98", "27"},
};

// Comes after the advance return in kGruppen, yet has the suffix "_0", because
// "Dauerfristverlaengerung" sorts before both names that begin with "Umsatzsteuer".
constexpr Feld kDauerfristverlaengerung[] = {
    // id                  element             format          Kz    line
    {"Jahr_0",             "Jahr",             &kJahr},
    {"Steuernummer_0",     "Steuernummer",     &kSteuernummer},
    {"Kz09_0",             "Kz09",             &kKennzahl09,   "9"},
    {"Kz23_0",             "Kz23",             &kAnkreuzfeld,  "23", "11"},
    {"Kz23_Begruendung_0", "Kz23_Begruendung", &kText<180>,    "",   "11"},
};

// Sorts between the two other kinds, since "Umsatzsteuers" comes before "Umsatzsteuerv". Kz10,
// Kz26 and Kz29 still have "_0" here, because the Dauerfristverlaengerung lacks them.
constexpr Feld kUmsatzsteuersondervorauszahlung[] = {
    // id                  element             format              Kz    line
    {"Jahr_1",             "Jahr",             &kJahr},
    {"Steuernummer_1",     "Steuernummer",     &kSteuernummer},
    {"Kz09_1",             "Kz09",             &kKennzahl09,       "9"},
    {"Kz10_0",             "Kz10",             &kAnkreuzfeld,      "10", "6"},
    {"Kz23_1",             "Kz23",             &kAnkreuzfeld,      "23", "11"},
    {"Kz23_Begruendung_1", "Kz23_Begruendung", &kText<180>,        "",   "11"},
    {"Kz26_0",             "Kz26",             &kAnkreuzfeld,      "26", "10"},
    {"Kz29_0",             "Kz29",             &kAnkreuzfeld,      "29", "9"},
    {"Kz38",               "Kz38",             &kEuroNichtNegativ, "38", "8"},
};

// Marked "J", so the field is known to the model although a payload must not deliver it.
constexpr Feld kPortal[] = {
    // id               element            format      Kz  line inserted
    {"Transferaufgabe", "Transferaufgabe", &kText<89>, "", "",  "J"},
};
// clang-format on

struct Gruppe {
    std::string_view pfad;
    // Takes its length from the array, so a row added to a table is picked up without further
    // changes.
    std::span<const Feld> felder;
};

// The order here decides the numbers of the fields. Steuerfall is missing because it has no fields
// of its own, only groups; kContainer in Datenart.h lists it along with all the paths below.
constexpr Gruppe kGruppen[] = {
    {"/Anmeldungssteuern", kAnmeldungssteuern},
    {"/Anmeldungssteuern/DatenLieferant", kDatenLieferant},
    {"/Anmeldungssteuern/Steuerfall/Berater", kBerater},
    {"/Anmeldungssteuern/Steuerfall/Mandant", kMandant},
    {"/Anmeldungssteuern/Steuerfall/Unternehmer", kUnternehmer},
    {"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung", kUmsatzsteuervoranmeldung},
    {"/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung", kDauerfristverlaengerung},
    {"/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung", kUmsatzsteuersondervorauszahlung},
    {"/Anmeldungssteuern/Portal", kPortal},
};

/// All Kennzahlen of this return belong to one Sachbereich.
constexpr std::string_view kSachbereich = "11";

/// The tables above as the runtime's records, together with the paths and form rows that the records refer to.
class FeldRecords {
public:
    FeldRecords() {
        for (const Gruppe& gruppe : kGruppen) {
            for (const Feld& feld : gruppe.felder) {
                add(gruppe.pfad, feld);
            }
        }
    }

    // A copy's records would still point to the paths and form rows of the object they were copied
    // from. Deleting the copy operations also keeps the compiler from supplying move operations.
    FeldRecords(const FeldRecords&) = delete;
    FeldRecords& operator=(const FeldRecords&) = delete;

    tolvarrules_54_0::FeldTabelle getTabelle() const { return records_; }

private:
    void add(std::string_view gruppenPfad, const Feld& feld) {
        // Built here because the tables hold group and element apart:
        // "/Anmeldungssteuern/Steuerfall/Mandant" and "Name" give
        // "/Anmeldungssteuern/Steuerfall/Mandant/Name". The record below refers to this string, so
        // it must be stored first.
        pfade_.push_back(std::string(gruppenPfad).append("/").append(feld.element));
        // The number is the count of records before this one, so it runs on across the groups:
        // Erstellungsdatum gets 0, the six supplier fields 1 to 6, and Bezeichnung_0 gets 7.
        records_.push_back({.nummer = static_cast<std::int32_t>(records_.size()),
                            .uniqueName = feld.id,
                            .pfad = pfade_.back(),
                            .format = feld.format,
                            .eingefuegtKennzeichen = feld.eingefuegt,
                            .vordruckZeilennummer = feld.zeile});
        if (!feld.kennzahl.empty()) {
            formZeilen_.push_back({.sachbereich = kSachbereich, .kennzahl = feld.kennzahl});
            // Refers to exactly the one row just added, which is why the rows must not move when
            // later ones follow.
            records_.back().formZeilen = {&formZeilen_.back(), 1};
        }
    }

    // A deque keeps its elements in place as it grows.
    std::deque<std::string> pfade_;
    std::deque<tolvarrules_54_0::FeldFormZeile> formZeilen_;
    // May move its elements while it grows, since nothing refers to a record before the
    // constructor has finished.
    std::vector<tolvarrules_54_0::FeldDeskriptor> records_;
};

}  // namespace

tolvarrules_54_0::FeldTabelle getFeldTabelle() {
    // Built on the first call, which the language makes safe for concurrent callers, and kept
    // until the program ends. The names and paths in the table stay valid just as long.
    static const FeldRecords kRecords;
    return kRecords.getTabelle();
}

}  // namespace vesk_ustva_2024
