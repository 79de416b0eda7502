// The sender blocks and the taxpayers' names.

#include <initializer_list>
#include <utility>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/print/PrintKeys.h"
#include "comp/veskqov2/print/fixations/BaseFixation2.h"
#include "util/text/NumberTexts.h"
#include "util/text/StringUtils.h"

namespace vesk::print2::businesslogic {
namespace {

// The characters trimmed from both ends of finished lines. Blanks inside a line are left alone.
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kPrefixTelefon = "absender.prefix.telefonnr";
constexpr std::string_view kPrefixEmail = "absender.prefix.email";

/// Reads the fields below a base path and puts lines together from them.
class Fields {
public:
    // Keeps a reference to the service, so the caller must hold its own pointer for as long as
    // this object lives. Without a base path the paths are absolute.
    explicit Fields(const DataSetServiceVESKDataImpl& service, std::string basePath = {})
        : service_(service), basePath_(std::move(basePath)) {}

    // Asks whether the field exists, not whether it has a value: a field with an empty value
    // counts as present and can decide which form of address is chosen.
    bool has(std::string_view path) const { return find(path) != nullptr; }

    /// Empty for a missing field.
    std::string get(std::string_view path) const {
        const auto field = find(path);
        return field ? field->getWert() : std::string();
    }

    /// The value of `first`, then a blank and the value of each of the `others` that exists.
    std::string join(std::string_view first, std::initializer_list<std::string_view> others) const {
        // When `first` is missing, the line starts with the blank of the next part, as in "
        // Muster". Callers that cannot rule this out trim the result.
        std::string line = get(first);
        append(line, others);
        return line;
    }

    /// Appends a blank and the value of each field that exists.
    void append(std::string& line, std::initializer_list<std::string_view> paths) const {
        for (const std::string_view path : paths) {
            // The blank belongs to the field, so a missing field leaves no gap in the line. An
            // existing one with an empty value still adds its blank.
            if (const auto field = find(path)) {
                line.append(" ").append(field->getWert());
            }
        }
    }

private:
    BaseIntrusivePtr<DataField> find(std::string_view path) const {
        // The parts are joined without a separator, so a base path must bring its own at the end.
        const std::string fullPath = basePath_ + std::string(path);
        // An empty member of `AbsenderPfade` stands for a field that the data kind lacks. It gives
        // an empty full path here and counts as missing without a lookup.
        return fullPath.empty() ? nullptr : service_.getDataField(fullPath);
    }

    const DataSetServiceVESKDataImpl& service_;
    std::string basePath_;
};

/// The names of the variables of one sender block.
struct BlockVariables {
    explicit BlockVariables(int nummer) : prefix("export.absender." + std::to_string(nummer)) {}

    // Must stay the first member: the initializers below use it, and members are initialized in
    // the order of their declaration. The number 2 gives "export.absender.2.name" and so on.
    std::string prefix;
    std::string ueberschrift = prefix + ".ueberschrift";
    std::string name = prefix + ".name";
    std::string strasse = prefix + ".strasseMitHausNr";
    std::string plzOrt = prefix + ".plzort";
    std::string telefon = prefix + ".telefonnr";
    std::string email = prefix + ".email";
};

// The two address lines of a block. An empty street line means that its variable is not set by the
// callers, whereas the line with the place is set even when empty.
struct Anschrift {
    std::string strasse = {};
    std::string plzOrt = {};
};

// Null is logged here once for all callers, which then just give up. The returned pointer is what
// keeps the service available to their `Fields`.
BaseIntrusivePtr<DataSetServiceVESKDataImpl> expectService(const FormatState& state) {
    auto service = DataSetServiceVESKDataImpl::find(state);
    if (!service) {
        qov2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

std::string makeName(const Fields& fields, const AbsenderPfade& pfade) {
    std::string line = fields.has(pfade.bezeichnung) ? fields.get(pfade.bezeichnung) + ' ' : std::string();
    line += fields.get(pfade.vorname);
    // Without a Bezeichnung and a first name the line begins with the blank before the name;
    // trimming turns " Muster" into "Muster".
    return fields.has(pfade.name) ? util::trim(line + ' ' + fields.get(pfade.name), kBlanks) : line;
}

/// Empty for an unknown kind.
std::string makeName(const Fields& fields, AbsenderArt art, const AbsenderNamenFelder& namen) {
    switch (art) {
    case AbsenderArt::Person:
        // "Eva", "von" and "Muster" give "Eva von Muster". A missing first name takes its blank
        // with it, and a blank left at the start is trimmed by `exportAbsenderByRecords`.
        return (fields.has(namen.vorname) ? fields.get(namen.vorname) + ' ' : std::string()) +
               fields.join(namen.namensvorsatz, {namen.name});
    case AbsenderArt::Firma:
        return fields.get(namen.firmenname);
    case AbsenderArt::Gemeinschaft:
    case AbsenderArt::Sonstige:
        return fields.get(namen.name);
    }
    // Reached only by a number outside the enumeration. The empty name makes
    // `exportAbsenderByRecords` return false.
    return {};
}

std::string makeStrasse(const Fields& fields, const AbsenderPfade& pfade) {
    std::string line = fields.get(pfade.strasse);
    if (fields.has(pfade.hausnummer)) {
        // The house number is normalized as a decimal on this path only; the address records take
        // it as it stands.
        line += ' ' + util::normalizeDecimal(fields.get(pfade.hausnummer));
    }
    fields.append(line, {pfade.hausnummerZusatz});
    return line;
}

// The first postal code or post box that exists decides the form, in the order domestic, foreign,
// bulk customer, post box. A sender with both a domestic code and a post box is therefore printed
// with the street.
Anschrift makeAnschrift(const Fields& fields, const AbsenderPfade& pfade) {
    const std::string strasse = makeStrasse(fields, pfade);
    if (fields.has(pfade.plz)) {
        return {strasse, fields.join(pfade.plz, {pfade.ort})};
    }
    if (fields.has(pfade.auslandsPlz)) {
        // The country comes last in this form, as in "1010 Wien Oesterreich"; the address records
        // put it first.
        return {strasse, fields.join(pfade.auslandsPlz, {pfade.ort, pfade.land})};
    }
    // A post-box place of its own takes precedence, otherwise the ordinary place is used. This
    // picks a path and not a value, and the reference stays valid because both choices are members
    // of `pfade`.
    const std::string& postOrt = fields.has(pfade.postfachOrt) ? pfade.postfachOrt : pfade.ort;
    if (fields.has(pfade.grosskundenPlz)) {
        return {strasse, fields.join(pfade.grosskundenPlz, {postOrt})};
    }
    if (fields.has(pfade.postfach)) {
        // The post box takes the place of the street line, even when a street exists; the
        // bulk-customer form above keeps the street.
        return {"Postfach " + fields.get(pfade.postfach), fields.join(pfade.postfachPlz, {postOrt})};
    }
    // Without any code or post box only the street is known, and the line with the place stays
    // empty.
    return {.strasse = strasse};
}

// Each form is recognized by one field: the postal code for the two street forms, the post-box
// number for the third. The first match wins, so a domestic address hides the others.
Anschrift makeAnschrift(const Fields& fields, const AbsenderRecords& records) {
    const auto strasse = [&fields](const AbsenderAdressFelder& adresse) {
        return fields.join(adresse.strasse, {adresse.hausnummer, adresse.hausnummerZusatz});
    };
    if (const auto& inland = records.inland; fields.has(inland.plz)) {
        return {strasse(inland), fields.join(inland.plz, {inland.ort})};
    }
    if (const auto& ausland = records.ausland; fields.has(ausland.plz)) {
        // The country leads the line here: "Oesterreich 1010 Wien".
        return {strasse(ausland), fields.join(ausland.land, {ausland.plz, ausland.ort})};
    }
    if (const auto& postfach = records.postfach; fields.has(postfach.postfach)) {
        return {"Postfach " + fields.get(postfach.postfach), fields.join(postfach.plz, {postfach.ort})};
    }
    return {};
}

/// Without a path the e-mail line is not asked for.
void exportKontakt(BaseFixation2& fixation, FormatState& state, const SimplyTypedMap& parameters,
                   SimplyTypedMap& exports, const BlockVariables& block, std::string_view telefonPfad,
                   std::string_view emailPfad) {
    // Goes through `exportDataField` as an optional field, with the template's text as the part
    // before the value.
    fixation.exportDataField(state, telefonPfad, exports, block.telefon, /*optional=*/true,
                             parameters.getString(kPrefixTelefon));
    if (!emailPfad.empty()) {
        fixation.exportDataField(state, emailPfad, exports, block.email, /*optional=*/true,
                                 parameters.getString(kPrefixEmail));
    }
}

}  // namespace

void BaseFixation2::exportDatenlieferant(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                         int nummer, std::string_view ueberschrift, const DatenlieferantPfade& pfade) {
    const auto service = expectService(state);
    if (!service) {
        return;
    }
    const Fields fields(*service);
    const BlockVariables block(nummer);
    const std::string plz = fields.get(pfade.plz);
    const std::string ort = fields.get(pfade.ort);

    // No field is required here, in contrast to the other sender blocks: heading, name, street and
    // place are always set, with empty text for what is missing.
    exports.setStringVariable(block.ueberschrift, ueberschrift);
    exports.setStringVariable(block.name, fields.get(pfade.name));
    exports.setStringVariable(block.strasse, fields.get(pfade.strasse));
    // Without a postal code the place stands alone, so the line does not begin with a blank.
    exports.setStringVariable(block.plzOrt, plz.empty() ? ort : plz + ' ' + ort);
    // Tests the value and not the existence of the field, so that the template's prefix is never
    // printed without a number behind it.
    if (const std::string telefon = fields.get(pfade.telefon); !telefon.empty()) {
        exports.setStringVariable(block.telefon, parameters.getString(kPrefixTelefon) + telefon);
    }
    if (const std::string email = fields.get(pfade.email); !email.empty()) {
        exports.setStringVariable(block.email, parameters.getString(kPrefixEmail) + email);
    }
}

bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                   int nummer, std::string_view ueberschrift, const AbsenderPfade& pfade) {
    const auto service = expectService(state);
    if (!service) {
        return false;
    }
    const Fields fields(*service);
    // Tested before the first export, so a refused sender leaves no half-filled block. A first
    // name alone is not enough.
    if (!fields.has(pfade.bezeichnung) && !fields.has(pfade.name)) {
        return false;
    }
    const BlockVariables block(nummer);
    exports.setStringVariable(block.name, makeName(fields, pfade));
    exports.setStringVariable(block.ueberschrift, ueberschrift);

    const Anschrift anschrift = makeAnschrift(fields, pfade);
    // The street variable is left unset when there is nothing to show; the place is exported in
    // any case.
    if (!anschrift.strasse.empty()) {
        exports.setStringVariable(block.strasse, anschrift.strasse);
    }
    exports.setStringVariable(block.plzOrt, anschrift.plzOrt);
    exportKontakt(*this, state, parameters, exports, block, pfade.telefon, pfade.email);
    return true;
}

bool BaseFixation2::exportAbsenderByRecords(FormatState& state, const SimplyTypedMap& parameters,
                                            SimplyTypedMap& exports, int nummer, std::string_view ueberschrift,
                                            AbsenderArt art, const AbsenderRecords& records) {
    const auto service = expectService(state);
    if (!service) {
        return false;
    }
    const Fields fields(*service, records.basisPfad);
    const BlockVariables block(nummer);
    exports.setStringVariable(block.ueberschrift, ueberschrift);

    const std::string name = makeName(fields, art, records.namen);
    // Missing fields add no blanks, so a sender without any of the name fields gives a truly empty
    // text. The test comes before trimming.
    if (name.empty()) {
        return false;
    }
    exports.setStringVariable(block.name, util::trimView(name, kBlanks));

    const Anschrift anschrift = makeAnschrift(fields, records);
    if (!anschrift.strasse.empty()) {
        exports.setStringVariable(block.strasse, util::trimView(anschrift.strasse, kBlanks));
    }
    exports.setStringVariable(block.plzOrt, util::trimView(anschrift.plzOrt, kBlanks));

    // An empty e-mail path has to stay empty: with the base path in front it would no longer look
    // empty to `exportKontakt`, which would then ask for a field that the data kind does not have.
    const std::string emailPfad = records.namen.email.empty() ? std::string() : records.basisPfad + records.namen.email;
    exportKontakt(*this, state, parameters, exports, block, records.basisPfad + records.namen.telefon, emailPfad);
    return true;
}

void BaseFixation2::exportSteuernamen(const DataSetServiceVESKDataImpl& service, const SimplyTypedMap& parameters,
                                      SimplyTypedMap& exports) {
    const std::string nachname1 = parameters.getString("feldid.stpfl1.nachname");
    const std::string vorname1 = parameters.getString("feldid.stpfl1.vorname");
    const std::string nachname2 = parameters.getString("feldid.stpfl2.nachname");
    const std::string vorname2 = parameters.getString("feldid.stpfl2.vorname");
    // A template that names no field for the first taxpayer exports nothing and logs nothing, even
    // if it names fields for the second.
    if (nachname1.empty() && vorname1.empty()) {
        return;
    }

    const Fields fields(service);
    // The surname comes first: "Muster Eva". If only the first name exists, the blank before it is
    // trimmed.
    std::string namen = util::trim(fields.join(nachname1, {vorname1}), kBlanks);
    // A missing name is an error unless the template declares it optional with exactly
    // `keys::kJa`; in that case an empty text is exported below.
    if (namen.empty() && parameters.getString("stpfl.name.optional") != keys::kJa) {
        qov2::logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname1, "< oder >",
                       vorname1, "< muss im Nutzdatensatz vorhanden sein.");
        return;
    }
    // The second taxpayer is added only behind a first one, and only if one of the fields exists,
    // so that no "und" is left without a name beside it. `append` supplies the blanks: "Muster
    // Eva" becomes "Muster Eva und Muster Jan".
    if (!namen.empty() && (fields.has(nachname2) || fields.has(vorname2))) {
        namen += " und";
        fields.append(namen, {nachname2, vorname2});
    }
    exports.setStringVariable("export.steuernamen", util::trimView(namen, kBlanks));
}

}  // namespace vesk::print2::businesslogic
