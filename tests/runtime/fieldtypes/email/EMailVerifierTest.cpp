/*
 * Checks which e-mail addresses pass and which give 501, the one error id expected here.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/ExpectIds.h"

namespace tolvarrules_54_0 {
namespace {

TEST(EMailVerifier, TheLastLabelMustBeATopLevelDomain) {
    // An internationalised domain passes only in its encoded form beginning with xn--, not in its
    // own letters.
    expectIds("EMail", {{0, {"a@b.de", "a@b.c.Com", "a.b@com", "a@b.aaa", "a@b.zw", "a@b.xn--p1ai"}},
                        {501, {"a@b.invalidtld", "a@de.x", "a.de@x", "a@b.рф"}}});
}

TEST(EMailVerifier, TheAddressMustBeWellFormed) {
    // A label may have 63 characters, and 64 are too many.
    expectIds("EMail", {{0, {".!#$%&'*+/=?^_`{|}~-@a-1.de", "a@" + std::string(63, 'b') + ".de"}},
                        {501,
                         {"a@b@c.de", "@b.de", "a@-b.de", "a@b-.de", "a@b..de", "a@b.de.", "a b@c.de", "ä@b.de",
                          "a@b.de\n", "a@" + std::string(64, 'b') + ".de"}}});
}

}  // namespace
}  // namespace tolvarrules_54_0
