/*
 * Compares the print template with the field table of the rules, so that neither can gain, lose or
 * renumber a printed field alone. The template is searched as text with a regular expression, not
 * parsed as XML.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "rules/ustva2024/model/Felder.h"
#include "util/platform/FileContent.h"

namespace vesk::ustva {
namespace {

/// A field's path and its form line.
using FormField = std::pair<std::string, std::string>;

std::vector<FormField> readTemplateFields() {
    const std::string text = util::platform::readFile(PRINT_TEMPLATE);
    // The line number is optional: a field without one gets an empty second text and so matches no
    // modelled field.
    const std::regex feld(R"re(<feld\s+id="([^"]*)"(?:\s+zeilennummer="([^"]*)")?)re");
    std::vector<FormField> fields;
    for (std::sregex_iterator match(text.begin(), text.end(), feld), end; match != end; ++match) {
        fields.emplace_back(match->str(1), match->str(2));
    }
    return fields;
}

TEST(PrintTemplate, ListsExactlyTheFieldsWithAFormLineInTheOrderOfTheLines) {
    std::vector<FormField> modelled;
    for (const auto& feld : vesk_ustva_2024::getFeldTabelle()) {
        if (!feld.vordruckZeilennummer.empty()) {
            modelled.emplace_back(feld.pfad, feld.vordruckZeilennummer);
        }
    }
    const std::vector<FormField> listed = readTemplateFields();
    // Must stop the test on failure: equal lists mean that no line is empty, and std::stoi below
    // would throw on an empty one.
    ASSERT_THAT(listed, testing::UnorderedElementsAreArray(modelled));

    std::map<std::string, std::vector<int>> linesOfKind;
    for (const auto& [path, line] : listed) {
        // Groups by the parent path, so /a/b/c counts under /a/b and each form is checked for its
        // own order.
        linesOfKind[path.substr(0, path.rfind('/'))].push_back(std::stoi(line));
    }
    for (const auto& [kind, lines] : linesOfKind) {
        EXPECT_TRUE(std::ranges::is_sorted(lines)) << kind;
    }
}

}  // namespace
}  // namespace vesk::ustva
