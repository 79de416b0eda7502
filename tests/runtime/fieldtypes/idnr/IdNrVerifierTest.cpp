/*
 * Checks the personal and the economic identification number, where the id shows which rule failed
 * first.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"

namespace tolvarrules_54_0 {
namespace {

TEST(IdNrVerifier, PersonalNumber) {
    // The order of the rules shows in the ids: a wrong length gives 703 even with a letter in it,
    // and 01234567813 gives 704 for its check digit before its leading zero could give 705.
    expectIds("IDNr", {
                          {0, {"12345678911", "11213456783"}},
                          {703, {"123456789x", "123456789111"}},
                          {701, {"1234567891x"}},
                          // No digit repeated, two repeated, one three times in a row, one four times.
                          {702, {"12345678903", "11223456785", "11123456786", "12131415674"}},
                          {704, {"12345678912", "01234567813"}},
                          {705, {"01234567812"}},
                      });
}

TEST(IdNrVerifier, EconomicNumberMayBeginWithZero) {
    expectIds(
        "WirtschaftsIdentifikationsnummer",
        {{0, {"DE123456788", "DE012345679"}}, {1701, {"DE12345678", "de123456788", "D"}}, {1702, {"DE123456789"}}});
    // The suffix after the hyphen has five digits and runs from 00001, so 00000 is refused.
    expectIds("WirtschaftsIdentifikationsnummerU",
              {{0, {"DE123456788-00001", "DE012345679-99999"}},
               {1901, {"DE123456788-00000", "DE123456788-0001", "DE123456788-000001", "DE12345678800001"}},
               {1902, {"DE123456789-00001"}}});
}

}  // namespace
}  // namespace tolvarrules_54_0
