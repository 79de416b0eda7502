/*
 * Checks that an office number needs four digits and a known office, and that without definition
 * data even an empty value passes.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"
#include "tests/support/FakeDefdaten.h"

namespace tolvarrules_54_0 {
namespace {

TEST(BundesfinanzamtsnummerVerifier, ChecksOnlyWithDefinitionData) {
    const test_support::FakeDefdaten defdaten;
    expectIds("Bundesfinanzamtsnummer", {{0, {"9181"}}, {201, {"918", "91811", "+181"}}, {202, {"9981"}}}, &defdaten);
    expectIds("Bundesfinanzamtsnummer", {{0, {"", "9981"}}});
}

}  // namespace
}  // namespace tolvarrules_54_0
