#include <gmock/gmock.h>

#include "runtime/values/date/GermanTime.h"
#include "tests/runtime/fieldtypes/ExpectIds.h"
#include "tests/support/DateTimes.h"

namespace tolvarrules_54_0 {
namespace {

bool isValid(const std::string& wert) {
    return FeldtypVordefiniertRegistry::getFeldtyp("UStIdNr").check(wert, nullptr) == FeldtypFehlerId::Valid;
}

TEST(UStIdNrVerifier, ShapeAndLengthComeBeforeTheCountry) {
    expectIds("UStIdNr", {
                             {901, {"de123456788", "DE 123456788", "DE123456788\n", "D"}},
                             {902, {"DE", "DE12345678", "DE1234567880"}},
                             {903, {"US1234", "RO1236"}},
                             {904, {"US1234567890123"}},
                             {905, {"US12345", "GR123456783", "DE123456789"}},
                         });
}

TEST(UStIdNrVerifier, GermanNumberWithoutPrefix) {
    expectIds("deutscheUStIdNr",
              {{0, {"123456788"}}, {1101, {"DE123456788"}}, {1102, {"012345679", "12345678x"}}, {1103, {"123456789"}}});
}

TEST(UStIdNrVerifier, EveryFormOfEveryCountry) {
    const struct {
        std::string valid;
        std::string wrongCheck;
    } cases[] = {
        {"ATU75654677", "ATU75654678"},
        {"BE0929754797", "BE0929754798"},
        {"BE1311672897", "BE1311672898"},
        {"BG779868545", "BG779868546"},
        {"BG7542299414", "BG7542299416"},
        {"BG8799215247", "BG8799215248"},
        {"CY37187936J", "CY37187936K"},
        {"CZ24728110", "CZ24728111"},
        {"CZ639454184", "CZ639454185"},
        {"CZ8572281960", "CZ8572281961"},
        {"DE121215299", "DE121215290"},
        {"DK24971724", "DK24971725"},
        {"EE107996965", "EE107996966"},
        {"EL545521733", "EL545521734"},
        {"ESJ97357396", "ESJ97357397"},
        {"ESQ6518681I", "ESQ6518681J"},
        {"ES35234518J", "ES35234518K"},
        {"ESX4766928V", "ESX4766928W"},
        {"ESY4142724R", "ESY4142724S"},
        {"ESZ5335692L", "ESZ5335692M"},
        {"FI54769990", "FI54769991"},
        {"FR63295756218", "FR63295756219"},
        {"FR3P363789910", "FR3P363789911"},
        {"FRK7185577531", "FRK7185577532"},
        {"GB473787735", "GB473787736"},
        {"GB489543491001", "GB489543492001"},
        {"HR68697833349", "HR68697833340"},
        {"HU86481832", "HU86481833"},
        {"IE1228121Q", "IE1228121R"},
        {"IE8Z36996K", "IE8Z36996L"},
        {"IE2967528KH", "IE2967528LH"},
        {"IT32978971003", "IT32978971004"},
        {"IT79883978888", "IT79883978889"},
        {"LT826139214", "LT826139215"},
        {"LT694674794915", "LT694674794916"},
        {"LU33577668", "LU33577669"},
        {"LV41553446646", "LV41553446647"},
        {"MT41824129", "MT41824120"},
        {"NL359786236B01", "NL359786237B01"},
        {"NL75+23*47VA16", "NL75+23*47WA16"},
        {"PL5756574625", "PL5756574626"},
        {"PT913321249", "PT913321240"},
        {"RO74652", "RO74653"},
        {"RO7943954728", "RO7943954729"},
        {"SE179656316901", "SE179656316001"},
        {"SI52559327", "SI52559328"},
        {"SK1923435668", "SK1923435669"},
        {"XI765727589", "XI765727580"},
    };
    for (const auto& c : cases) {
        expectIds("UStIdNr", {{0, {c.valid}}, {905, {c.wrongCheck}}});
        EXPECT_FALSE(isValid(c.valid + "X")) << c.valid;
        for (std::size_t i = 2; i < c.valid.size(); ++i) {
            expectIds("UStIdNr", {{905, {std::string(c.valid).replace(i, 1, "x")}}});
            EXPECT_TRUE(c.valid[i] == '+' || !isValid(std::string(c.valid).replace(i, 1, "+"))) << c.valid << " " << i;
        }
    }
}

TEST(UStIdNrVerifier, NationalSpecialRules) {
    const struct {
        const char* wert;
        bool valid;
    } cases[] = {
        {"ATu75654677", false},     // lower case
        {"BE2195941725", false},    // first digit
        {"BG894003088", true},      // second weights
        {"BG7542286906", true},     // citizen only
        {"BG7542301261", false},    // citizen born on 30 February
        {"BG0299211394", true},     // foreigner only
        {"BG0499041039", true},     // neither citizen nor foreigner
        {"CY12345678F", false},     // barred beginning
        {"CY72345678W", false},     // barred beginning
        {"CZ90471792", false},      // first digit
        {"CZ536231123", true},      // woman born before 1954
        {"CZ546231123", false},     // nine digits after 1953
        {"CZ8541281320", false},    // month code 41
        {"DE071804557", false},     // leading zero
        {"DK02552329", false},      // leading zero
        {"EE114604415", false},     // beginning
        {"EL221425730", true},      // 0 for 10
        {"ESA1623597J", true},      // letter for the check digit 0
        {"ESQ02784346", false},     // this kind needs a letter
        {"FI39601920", false},      // no 0 for 10
        {"FRI7420003901", false},   // no I in the key
        {"GBGD499", true},          // last department
        {"GBGD500", false},         // no department
        {"GBHA499", false},         // no health authority
        {"GBHA500", true},          // first health authority
        {"GB459098894000", false},  // branch 000
        {"GB000000000", false},     // all zeros
        {"GB949000040", true},      // older series
        {"GB949000138", false},     // gap of the older series
        {"GB100000132", true},      // newer series
        {"GB100000034", false},     // gap of the newer series
        {"IE0942688WW", false},     // ninth character
        {"IT07425731010", false},   // office
        {"LT606248913", true},      // second weights
        {"LT513573720", false},     // last but one digit
        {"LV29022499370", true},    // date of birth
        {"LV29022330867", false},   // no such date
        {"MT10000034", false},      // too small
        {"NL004495445B01", true},   // classic form
        {"NL004495445B+1", false},  // a sign is no digit
        {"NL004495445B00", false},  // ending in 00
        {"NL392843940B99", false},  // sole trader ending in 99
        {"NL589395984b42", false},  // lower case
        {"PT805505920", true},      // 0 for 10
        {"SE034161417002", false},  // ending
        {"SI14284880", true},       // 0 for 10
        {"SI15309320", false},      // sum is a multiple
        {"SK2151344877", false},    // third digit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValid(c.wert), c.valid) << c.wert;
    }
}

TEST(UStIdNrVerifier, ACzechBirthNumberIsValidFromItsYearOn) {
    const FixedClock before(vesk::test::at("2024-12-31"));
    EXPECT_FALSE(isValid("CZ2501010402"));
    const FixedClock after(vesk::test::at("2025-01-01"));
    EXPECT_TRUE(isValid("CZ2501010402"));
}

}  // namespace
}  // namespace tolvarrules_54_0
