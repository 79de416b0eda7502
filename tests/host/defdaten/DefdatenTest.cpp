/*
 * Checks what Defdaten knows about states and tax offices: the notation of tax numbers, which
 * office numbers are accepted, and which procedure for check digits applies. Most tests ask
 * Defdaten directly, while the last one sends whole returns through Host::check.
 */
#include <gmock/gmock.h>

#include "host/Host.h"
#include "host/defdaten/Defdaten.h"
#include "tests/host/Envelopes.h"

namespace vesk::host {
namespace {

TEST(Defdaten, WritesATaxNumberInTheNotationOfItsState) {
    // An empty notation means that the number must be refused. In the first entry the leading 9
    // and the fifth digit, 0, are left out, and the rest is grouped as 181, 815 and 08155.
    const std::pair<std::string, std::string> cases[] = {
        {"9181081508155", "181/815/08155"},
        {"2475081508152", "75 815 08152"},
        {"2202081508156", "02/815/08156"},
        {"2893081508152", "93815/08152"},
        {"2613081508153", "013 815 08153"},
        {"5133081508159", "133/8150/8159"},
        {"9981081508155", ""},
        {"918108150815", ""},
        {"918108150815x", ""},
    };
    for (const auto& [number, expected] : cases) {
        std::string text;
        EXPECT_EQ(Defdaten().getLaenderSteuernummer(number, text) == 0, !expected.empty()) << number;
        EXPECT_EQ(text, expected);
    }
}

TEST(Defdaten, KnowsEveryOfficeUnderAKnownPrefixAndNothingElse) {
    const Defdaten defdaten;
    iface::FinanzamtAngaben angaben;
    EXPECT_EQ(defdaten.getFinanzamtName("5399", angaben, false), 0);
    EXPECT_EQ(angaben.name1, "5399");
    EXPECT_NE(defdaten.getFinanzamtName("+918", angaben, false), 0);
    // 5400 has a prefix that is not known, 91 is too short, 91810 too long, and the last has a
    // sign.
    for (const int office : {5400, 91, 91810, -9181}) {
        EXPECT_FALSE(defdaten.isFinanzamtsnummerGueltig(office)) << office;
    }
    EXPECT_EQ(defdaten.getLaenderkuerzel(54), "");
    EXPECT_EQ(defdaten.createFormatierung(54), nullptr);
    EXPECT_EQ(defdaten.createPruefziffernverfahren(54, 5400, 1), nullptr);
}

TEST(Defdaten, BerlinChoosesItsProcedureByOfficeAndDistrict) {
    // Tells the procedures apart by the factor at index 3. The returned pointer is not checked, so
    // the office needs a known prefix.
    const auto weighsOffice = [](int office, int district) {
        return Defdaten().createPruefziffernverfahren(11, office, district)->getFaktoren().at(3) != 0;
    };
    using Place = std::pair<int, int>;
    // The two tables meet at the limits: district 201 of office 1113 is weighed and 200 is not,
    // and likewise 29 and 30 for 1116 or 639 and 640 for 1119. Naming the type in the first entry
    // lets the compiler deduce it for the others.
    for (const auto& [office, district] : {Place{1113, 201},
                                           {1115, 1},
                                           {1116, 29},
                                           {1116, 693},
                                           {1116, 875},
                                           {1119, 639},
                                           {1119, 680},
                                           {1125, 693},
                                           {1138, 997},
                                           {1194, 1}}) {
        EXPECT_TRUE(weighsOffice(office, district)) << office << "/" << district;
    }
    for (const auto& [office, district] : {Place{1113, 200},
                                           {1116, 30},
                                           {1116, 900},
                                           {1117, 29},
                                           {1119, 640},
                                           {1119, 685},
                                           {1122, 201},
                                           {1125, 694},
                                           {1139, 201},
                                           {1199, 1}}) {
        EXPECT_FALSE(weighsOffice(office, district)) << office << "/" << district;
    }
}

TEST(Defdaten, TheDistricts998And999AreBarred) {
    const Host host;
    // Tries all ten final digits, so the test need not know the right one. False means that none
    // of them is accepted.
    const auto hasValidCheckDigit = [&](const std::string& firstTwelve) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (host.check(host_test::returnFor(firstTwelve + digit)).code == 0) {
                return true;
            }
        }
        return false;
    };
    // Digits six to eight hold the district, here 997, which is just below the barred ones.
    EXPECT_TRUE(hasValidCheckDigit("289309970815"));
    EXPECT_FALSE(hasValidCheckDigit("289309980815"));
    EXPECT_FALSE(hasValidCheckDigit("289309990815"));
    // Here a district has four digits.
    EXPECT_TRUE(hasValidCheckDigit("513309980815"));
    // Digits six to nine are 0998 here, whereas the number above has 9980 and is accepted.
    EXPECT_FALSE(hasValidCheckDigit("513300998815"));
}

}  // namespace
}  // namespace vesk::host
