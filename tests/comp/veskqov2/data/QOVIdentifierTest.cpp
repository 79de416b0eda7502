/*
 * Checks the identifier of a field occurrence, made of a path, indices and an optional usb,
 * together with the free functions that derive texts from it. The ordering matters to whoever
 * keeps identifiers as sorted keys, so it is checked for consistency with equals. The last tests
 * ask a model for the path of a field name and expect failures of that lookup to arrive as
 * std::runtime_error.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "comp/veskqov2/data/QOVIdentifier.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(QOVIdentifier, OrdersByPathBytesThenUsbThenIndices) {
    // The usb outranks the indices: {1, 2} with usb 0 comes after {1, 10} without one. Indices
    // compare as numbers, 9 before 10, and a shorter list precedes its own extension. Paths
    // compare by unsigned bytes, so Z comes before a, and ä comes last.
    const std::vector<QOVIdentifier> ascending = {
        {"/A/B", {1, 2}}, {"/A/B", {1, 2, 1}}, {"/A/B", {1, 9}}, {"/A/B", {1, 10}}, {"/A/B", {1, 2}, 0},
        {"/A/B/D", {1}},  {"/A/Z", {1}},       {"/A/a", {1}},    {"/A/ä", {1}},
    };
    // Compares all 81 pairs, including each entry with its own clone, which must be equal and not
    // less.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t k = 0; k < ascending.size(); ++k) {
            EXPECT_EQ(ascending[i] < *ascending[k].clone(), i < k) << i << ' ' << k;
            EXPECT_EQ(ascending[i].equals(ascending[k]), i == k) << i << ' ' << k;
        }
    }
}

TEST(QOVIdentifier, NeedsAnIndex) {
    EXPECT_THAT([] { QOVIdentifier("/A", {}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Es muss immer mindestens ein Index angegeben werden")));
}

TEST(QOVIdentifier, IndexedPathGivesTheLastIndexToTheLastElement) {
    // Leading elements take the index at their position, the last element takes the last index,
    // and [*] marks those left over: four elements with {1, 2} give 1, *, *, 2. Surplus indices in
    // the middle are dropped, so {1, 2, 3} on /p/q gives 1 and 3. Text before the first slash is
    // ignored; -5 is shown as 0, but -1 stays.
    const std::pair<QOVIdentifier, const char*> cases[] = {
        {{"/p/q/r/s", {1, 2, 3, 4}}, "/p[1]/q[2]/r[3]/s[4]"},
        {{"/p/q/r/s", {1, 2}}, "/p[1]/q[*]/r[*]/s[2]"},
        {{"/p/q", {7}, 3}, "/p[*]/q[7]"},
        {{"/p/q", {1, 2, 3}}, "/p[1]/q[3]"},
        {{"/p/q", {-5, -5}}, "/p[0]/q[0]"},
        {{"x/p", {-1}}, "/p[-1]"},
        {{"p", {1}}, ""},
    };
    for (const auto& [identifier, expected] : cases) {
        EXPECT_EQ(getIndexedPath(identifier), expected);
    }
}

TEST(QOVIdentifier, NamesTheRootAndTheField) {
    const struct {
        const char* path;
        const char* root;
        const char* feld;
    } cases[] = {{"/A/B/Kz81", "A", "Kz81"}, {"/A", "", "A"}, {"Kz81", "", "Kz81"}, {"/", "", ""}, {"", "", ""}};
    // The root needs a second slash to end it, so "/A" has a field but no root.
    for (const auto& [path, root, feld] : cases) {
        EXPECT_EQ(getRootElementName(QOVIdentifier(path, {1})), root) << path;
        EXPECT_EQ(getFeldName(QOVIdentifier(path, {1})), feld) << path;
    }
}

TEST(QOVIdentifier, LooksThePathOfAFieldUpInTheModel) {
    const test_support::SyntheticModel model;
    EXPECT_EQ(getPfadName("Vorname", model.datenart()), "/Akte/Kind/Vorname");
    EXPECT_THAT(
        [&] { getPfadName("X", model.datenart()); },
        ThrowsMessage<std::runtime_error>(StrEq("Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                                "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden")));
}

TEST(QOVIdentifier, AModelAnswerOfTheWrongTypeIsARuntimeError) {
    struct : rt::IMetaDatenartVZApp {
        rt::SchluesselMenge keys;
        std::string name;
        // Holds an int where a text is expected, so the lookup finds an answer but cannot read it.
        boost::any answer = 42;

        const rt::SchluesselMenge& getSchluessel() const override { return keys; }
        const std::string& getName() const override { return name; }
        const boost::any& getWert(std::string_view) const override { return answer; }
        boost::any getWertParams(std::string_view, const rt::MetaParameter&) const override { return answer; }
    } model;
    EXPECT_THAT([&] { getPfadName("X", model); },
                ThrowsMessage<std::runtime_error>(
                    StartsWith("Meta-Informationen zum Feld \"X\" liegen nicht im richtigen Format vor: ")));
}

}  // namespace
}  // namespace vesk::qov2
