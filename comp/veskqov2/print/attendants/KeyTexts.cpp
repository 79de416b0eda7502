/*
 * Turns the keys of coded fields into the German texts to print and finds the field in which a
 * taxpayer names a religion of their own. Both lookups search a constant table from the front and
 * answer with a view of a string literal, which stays valid for the whole run of the program. A
 * key without an entry yields a fixed text instead of an error, so callers need no failure path.
 * The companion field's number is computed from the religion field's number, not looked up.
 */
#include "comp/veskqov2/print/attendants/KeyTexts.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "util/text/Conversions.h"
#include "util/text/NumberTexts.h"
#include "util/text/StringUtils.h"

namespace vesk::print2 {
namespace {

// Also stands in kReligions for a key that has no name in one of the two periods, so a caller
// cannot tell such a key from one that is missing altogether.
constexpr std::string_view kUnknownKey = "Schlüssel unbekannt";
/// The assessment year from which the religions have their present names.
constexpr int kRenamingYear = 2012;

// The key is a number here, while Religion compares its key as text.
struct Rechtsform {
    int key;
    std::string_view text;
};

// formerText holds for years before kRenamingYear, presentText from that year on. Before firstYear
// the key is unknown; the default, the smallest int, sets no lower limit.
struct Religion {
    std::string_view key;
    std::string_view formerText;
    std::string_view presentText;
    int firstYear = std::numeric_limits<int>::min();
};

// Must have no entry for 0, since lookupRechtsform turns a key that is no integer into 0 and
// relies on not finding it. The order of the rows does not matter, but of two rows with the same
// key the first would win.
constexpr Rechtsform kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem "
     "Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben "
     "beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// A key can end or begin with the renaming: "06" has a text for 2011 and none for 2012, "25" the
// other way round. Keys "20" to "23" start in 2000, "24" in 2006.
constexpr Religion kReligions[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
    {"02", "evangelisch", "Evangelisch"},
    {"03", "römisch-katholisch", "Römisch-katholisch"},
    {"04", "altkatholisch", "Altkatholisch"},
    {"05", "evangelisch-reformiert", "Evangelisch-reformiert"},
    {"06", "evangelisch-uniert", kUnknownKey},
    {"07", "franz. reformiert", "Französisch-reformiert"},
    {"08", "israelitisch", kUnknownKey},
    {"09", "jüdisch", kUnknownKey},
    {kOtherReligion, "sonstige", "Sonstige"},
    {"11", "keine Religion", "nicht kirchensteuerpflichtig"},
    {"12", "israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg"},
    {"13", "freireligiös - badisch", "Freireligiöse Landesgemeinde Baden"},
    {"14", "freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz"},
    {"15", "freireligiös - Mainz", "Freireligiöse Gemeinde Mainz"},
    {"16", "freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach"},
    {"18", "israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)"},
    {"19", "israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000},
    {"24", "jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006},
    {"25", kUnknownKey, "Israelitische Religionsgemeinschaft Baden"},
    {"26", kUnknownKey, "Landesverband der israelitischen Kultusgemeinden in Bayern"},
    {"27", kUnknownKey, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz"},
    {"28", kUnknownKey, "Israelitisch (Saarland)"},
    {"29", kUnknownKey, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
};

/// The fields that hold a religion key, as numbers. The companion of each lies `kCompanionOffset` higher.
constexpr bool isReligionField(int number) {
    // Adding kCompanionOffset leads out of these ranges: 100402 becomes 100422, and 100410 to
    // 100421 become 100430 to 100441. So a companion is never taken for a religion field itself. A
    // new range must keep this property.
    return number == 100402 || (number >= 100410 && number <= 100421) || number == 101002 ||
           (number >= 101010 && number <= 101021);
}

constexpr int kCompanionOffset = 20;
constexpr std::size_t kFieldNumberDigits = 7;

}  // namespace

// "23" gives "GmbH u. Co. KG". A text such as "x" becomes 0, which no row has, and so ends as the
// unknown text.
std::string_view lookupRechtsform(std::string_view key) {
    const int number = util::isInteger(key) ? util::fromStringOrDefault<int>(key, 0) : 0;
    const auto* const found = std::ranges::find(kRechtsformen, number, &Rechtsform::key);
    return found != std::end(kRechtsformen) ? found->text : kUnknownKey;
}

// The key must match as text, so "1" does not find "01". Key "20" is unknown for 1999, has its
// former text from 2000 to 2011 and its present one from 2012.
std::string_view lookupReligion(std::string_view key, int year) {
    const auto* const found = std::ranges::find(kReligions, key, &Religion::key);
    if (found == std::end(kReligions) || year < found->firstYear) {
        return kUnknownKey;
    }
    return year < kRenamingYear ? found->formerText : found->presentText;
}

// A last segment "0100402" is read as 100402, raised to 100422 and returned as "0100422". A
// segment of another length, with a non-digit or outside the religion fields gives an empty text.
std::string getFreeReligionField(std::string_view kennung) {
    const std::string segment = util::textAfterLast(kennung, "/");
    // Checked before the conversion: seven plain digits leave no room for a sign or blanks and fit
    // into an int.
    if (segment.size() != kFieldNumberDigits || !std::ranges::all_of(segment, util::isAsciiDigit)) {
        return {};
    }
    const int number = util::textToInt(segment);
    if (!isReligionField(number)) {
        return {};
    }
    // The number has lost its leading zero, which the identifier needs back to reach seven digits.
    return util::padUnsigned(std::to_string(number + kCompanionOffset), kFieldNumberDigits);
}

}  // namespace vesk::print2
