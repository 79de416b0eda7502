// The input is the value of a field. Every kind of format and every predefined type checks it under several display
// settings, and converts and compares it if it is valid.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/Fuzzer.h"
#include "rules/ustva2024/model/Formate.h"
#include "runtime/fieldtypes/FeldtypName.h"
#include "runtime/format/definitions/FormatFactory.h"
#include "runtime/format/display/Darstellung.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/interfaces/data/ValidationLogger.h"
#include "tests/support/FakeDefdaten.h"
#include "tests/support/RecordingLogger.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::fuzz {
namespace {

using namespace tolvarrules_54_0;
namespace formate = vesk_ustva_2024::formate;

// Listed by hand, so a predefined type is checked only if it stands here.
constexpr std::string_view kFeldtypen[] = {
    FeldtypName::kSteuernummer,
    FeldtypName::kBundessteuernummer,
    FeldtypName::kLaenderkuerzel,
    FeldtypName::kEWAz,
    FeldtypName::kDatumMMJJ,
    FeldtypName::kDatumTTMMJJ,
    FeldtypName::kBIC,
    FeldtypName::kIBAN,
    FeldtypName::kIBANinternational,
    FeldtypName::kEMail,
    FeldtypName::kIdNr,
    FeldtypName::kBundesfinanzamtsnummer,
    FeldtypName::kWIdNr,
    FeldtypName::kWIdNrU,
    FeldtypName::kStrafAz,
    FeldtypName::kUStIdNr,
    FeldtypName::kDeutscheUStIdNr,
};

// These point to the descriptors of the 2024 rules themselves, so a change of a format there
// reaches the fuzzer without a change here.
constexpr FormatDeskriptor kFormate2024[] = {
    &formate::kText<30>,
    &formate::kHausnummer,
    &formate::kPostleitzahl,
    &formate::kKennzahl09,
    &formate::kDatum,
    &formate::kJahr,
    &formate::kAnkreuzfeld,
    &formate::kEuro,
    &formate::kEuroNichtNegativ,
    &formate::kEuroCent,
    &formate::kEuroCentNichtNegativ,
    &formate::kZeitraum,
};

// What no field of 2024 has.
constexpr FormatDeskriptorZahl kZahlen[] = {
    {},
    {.vorzeichenErlaubt = true,
     .nullErlaubt = false,
     .nachkommastellen = 1,
     .nachkommastellenBis = 4,
     .minWert = "-99.5",
     .maxWert = "1000"},
    {.fuehrendeNullenErlaubt = true, .nachkommastellen = 0, .minLaenge = 3, .maxLaenge = 40},
};
// One text that needs at least two characters and may span lines, and one with its checking turned
// off.
constexpr FormatDeskriptorString kTexte[] = {{.minLaenge = 2, .zeilenumbruchErlaubt = true}, {.ohnePruefung = true}};
// The patterns leave out the year, the day or the whole date in turn, and three entries let a part
// of the date be optional.
constexpr FormatDeskriptorDatum kDaten[] = {
    {.muster = "dd.MM.yyyy"},
    {.muster = "dd.MM."},
    {.muster = "MM.yyyy", .teilbekanntheit = Teilbekanntheit::MonatOptional},
    {.muster = "dd.MM.yyyy", .teilbekanntheit = Teilbekanntheit::TagOptional},
    {.muster = "yyyy-MM-dd", .zusatzPruefung = true, .teilbekanntheit = Teilbekanntheit::JahrOptional},
    {.muster = "yyyy-MM-dd'T'HH:mm:ss"},
    {.muster = "HH:mm:ss"},
};
// A range is split at its separator, so MM-dd, which has a hyphen of its own, takes a slash. Where
// the pattern has no year, the entry says which end moves when the year changes: 15.12-10.01 ends
// in the following year, and 12-15/01-10 starts in the preceding one.
constexpr FormatDeskriptorDatumBereich kBereiche[] = {
    {.datum = {.muster = "dd.MM.yyyy", .zusatzPruefung = true}, .trenner = "-"},
    {.datum = {.muster = "dd.MM"}, .trenner = "-", .jahreswechsel = Jahreswechsel::EndInFollowingYear},
    {.datum = {.muster = "MM-dd"}, .trenner = "/", .jahreswechsel = Jahreswechsel::StartInPrecedingYear},
};
constexpr FormatDeskriptorJaNein kJaNein{.wahrWert = "1", .falschWert = "2"};
constexpr FormatDeskriptorOffeneEnumeration kOffeneListe{.maxLaenge = 10, .werte = formate::kZeitraumTexte};
// The table name and the key column must match table_ in ValueChecker, whose keys are München and
// Köln.
constexpr FormatDeskriptorTabellenEnumeration kTabellenListe{
    .fehlertext = "'$Feld.Wert$' fehlt in '$Feld$'.", .tabellenname = "Orte", .schluesselSpalte = "Ort"};

// A key that is not listed keeps what a new DarstellungsInformation holds, so an empty list gives
// the defaults.
Darstellung makeDarstellung(std::initializer_list<std::pair<std::string_view, std::string_view>> settings) {
    DarstellungsInformation information;
    for (const auto& [key, wert] : settings) {
        information.setWertForKey(key, wert);
    }
    return {'.', std::move(information), 2024};
}

// Builds the format definitions once and then checks any number of values against them. check is
// const, and the log and the findings are made anew for each format and value, so one input leaves
// nothing in them for the next.
class ValueChecker {
public:
    ValueChecker() {
        for (const FormatDeskriptor& deskriptor : kFormate2024) {
            add(deskriptor);
        }
        addAll(kZahlen);
        addAll(kTexte);
        addAll(kDaten);
        addAll(kBereiche);
        add(&kJaNein);
        add(&kOffeneListe);
        add(&kTabellenListe);
        for (const std::string_view name : kFeldtypen) {
            const FormatDeskriptorVordefiniert deskriptor{.minLaenge = 1, .maxLaenge = 254, .typName = name};
            add(&deskriptor);
        }
    }

    // The same text runs under several settings because a value may be valid in one form of
    // display and invalid in another.
    void check(const std::string& wert) const {
        checkAll(wert, internal_);
        checkAll(wert, compact_);
        checkAll(wert, german_);
        // A tax number in display form without its state is the caller's fault, and throws.
        if (wert.find('@') != std::string::npos) {
            checkAll(wert, taxNumbers_);
        }
    }

private:
    struct NamedDaten : DatenImpl {
        std::string getPfad(const IIdentifier* /*feld*/) const override { return "Feld"; }
    };

    void add(const FormatDeskriptor& deskriptor) {
        // The lookup captures this object, so the checker must stay at the address where it was
        // built.
        formats_.push_back(createFormatDefinition(deskriptor, [this]() -> const ITableCache& { return tables_; }));
    }

    void addAll(const auto& deskriptoren) {
        for (const auto& deskriptor : deskriptoren) {
            add(&deskriptor);
        }
    }

    // A value is brought from the given display form into the internal one, and only that result
    // is compared and displayed again. The two display results are dropped: these calls are there
    // to show a crash or an exception, not a wrong text.
    void checkAll(const std::string& wert, const Darstellung& darstellung) const {
        for (const auto& format : formats_) {
            if (isValid(*format, wert, darstellung)) {
                const std::string internal = format->convert(wert, darstellung, /*toDisplay=*/false, &defdaten_);
                require(format->compare(internal, internal) == 0, "a value equals itself");
                format->convert(internal, german_, /*toDisplay=*/true, &defdaten_);
                format->convert(internal, taxNumbers_, /*toDisplay=*/true, &defdaten_);
            }
        }
    }

    // Checks one value against one format and holds the format to its promise about findings: none
    // for Valid, exactly one for any other result.
    bool isValid(const IFormatDefinition& format, const std::string& wert, const Darstellung& darstellung) const {
        test_support::RecordingLogger log;
        ValidationLogger logger(log);
        // Must be new for each call, or the count below would include the errors of earlier
        // formats.
        ErgebnisFacade ergebnis;
        const FormalResult result = format.validate(
            {wert, feld_, ergebnis, /*meldungUnterdrueckt=*/false, darstellung, &defdaten_, logger, daten_},
            model_.view());
        require(ergebnis.getAnzahl() == (result == FormalResult::Valid ? 0 : 1), "a bad value gets one error");
        // Not the same test as above: a result other than Valid and Invalid has to come with an
        // error, yet the value still goes on to conversion.
        return result != FormalResult::Invalid;
    }

    test_support::SyntheticModel model_;
    test_support::FakeDefdaten defdaten_;
    test_support::CompressedTable table_{"Orte", "Ort;Land\nMünchen;BY\nKöln;NW\n"};
    // Built from the descriptor of table_, which must therefore be declared before it.
    ITableCache tables_{std::vector{table_.deskriptor()}};
    NamedDaten daten_;
    RtExternalIdentifier feld_{"/A/Feld", 1, 1, kNoUsb};
    std::vector<std::unique_ptr<IFormatDefinition>> formats_;
    Darstellung internal_ = makeDarstellung({});
    // Dates without a separator and in the order JMT, the opposite of german_ with its points and
    // TMJ. The range separator is a slash here and a hyphen there.
    Darstellung compact_ =
        makeDarstellung({{kDatumTrenner, ""}, {kDatumBereichTrenner, "/"}, {kDatumReihenfolge, "JMT"}});
    Darstellung german_ = makeDarstellung({{kDezimalTrenner, ","},
                                           {kWertWahr, "Ja"},
                                           {kWertFalsch, "Nein"},
                                           {kKonvertiereEnumerationen, "j"},
                                           {kDatumTrenner, "."},
                                           {kDatumBereichTrenner, "-"},
                                           {kDatumReihenfolge, "TMJ"},
                                           {kDatumNullenOptional, "j"}});
    // Kept apart from german_ because check uses it for reading only when the value holds an @,
    // whereas checkAll uses it to display every valid value.
    Darstellung taxNumbers_ = makeDarstellung({{kKonvertiereSteuernummer, "j"}});
};

}  // namespace
}  // namespace vesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept, since the formats, the table and the settings do not
    // depend on the input.
    static const vesk::fuzz::ValueChecker kChecker;
    // The string takes its length from the view, so a zero byte in the input does not end the
    // value.
    kChecker.check(std::string(vesk::fuzz::asText(data, size)));
    return 0;
}
