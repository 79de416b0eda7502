/*
 * Checks Punycode on bare strings and on the domain labels of e-mail addresses. The bare functions
 * throw a PunycodeException with a reason, while the address functions report failure by returning
 * false. On failure encoding leaves an empty result, but decoding hands back the address as given.
 */
#include <utility>

#include <gmock/gmock.h>

#include "util/text/Punycode.h"

namespace vesk::util::utf8str {
namespace {

using TextPair = std::pair<const char*, const char*>;

TEST(Punycode, ConvertsTheSamplesOfRfc3492BothWays) {
    // The last sample has nothing to encode, yet the delimiter is still appended: "<-" becomes
    // "<--".
    const TextPair cases[] = {
        {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
        {"Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
        {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
        {"-> $1.00 <-", "-> $1.00 <--"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(punycodeEncode(text), encoded);
        EXPECT_EQ(punycodeDecode(encoded), text);
    }
}

TEST(Punycode, DecodingSaysWhyItFails) {
    // In order: ü before the delimiter, a number that breaks off, an underscore that is no digit,
    // a surrogate and a number too large.
    const TextPair cases[] = {
        {"bü-kva", "Punycode decoding: Non-basic code points in source string"},
        {"bcher-kv", "Punycode decoding: Invalid source string"},
        {"bcher-k_a", "Punycode decoding: Invalid source string"},
        {"ib9b", "Punycode decoding: Invalid source string"},  // U+D800
        {"99999999999999999999a", "Punycode decoding: Overflow"},
    };
    for (const TextPair& failure : cases) {
        // ThrowsMessage calls its argument itself, so the decoding has to be wrapped in a lambda.
        EXPECT_THAT([&] { punycodeDecode(failure.first); },
                    testing::ThrowsMessage<PunycodeException>(testing::StrEq(failure.second)))
            << failure.first;
    }
}

TEST(Punycode, EncodesOnlyTheInternationalLabelsOfTheDomain) {
    std::string result;
    EXPECT_TRUE(encodeEmailAddress("Jörg@Shop.BÜcher..DE", result));
    // The part before the at sign, the ASCII labels and the empty label stay untouched; the
    // encoded label is also put into lower case.
    EXPECT_EQ(result, "Jörg@Shop.xn--bcher-kva..DE");
}

TEST(Punycode, AnAddressThatCannotBeEncodedGivesTheEmptyText) {
    // The encoder's step from 0x80 to U+FFFD is multiplied by 70001, which gives 4578415405 and
    // exceeds 32 bits.
    const std::string overflowing = std::string(70000, 'a') + "\uFFFD";
    for (const std::string& address : {std::string("a@b\xFC.de"), std::string("a@😀.de"), overflowing}) {
        // The old content shows that a failure clears the result.
        std::string result = "stale";
        EXPECT_FALSE(encodeEmailAddress(address, result));
        EXPECT_EQ(result, "");
    }
}

TEST(Punycode, DecodesOnlyThePrefixedLabelsBehindTheLastAtSign) {
    // The prefix has to be in lower case, but the digits behind it may be capitals, as in "KVA".
    // Without an at sign the whole text is the domain.
    const TextPair cases[] = {
        {"a@xn--tda.b@xn--bcher-KVA.xn--tda", "a@xn--tda.b@bücher.ü"},
        {"xn--bcher-kva.de", "bücher.de"},
        {"a@XN--tda.xn-..de.", "a@XN--tda.xn-..de."},
        {"a@xn--.de", "a@.de"},
        {"a@", "a@"},
    };
    for (const auto& [address, decoded] : cases) {
        std::string result;
        EXPECT_TRUE(decodeEmailAddress(address, result)) << address;
        EXPECT_EQ(result, decoded);
    }
}

TEST(Punycode, AnAddressThatCannotBeDecodedStaysAsGiven) {
    // "xp7c" is U+10041, whose low 16 bits would read "A".
    for (const char* address : {"a@xn--tda.xn--k_a", "a@xn--xp7c.de", "\xFC@xn--tda.de", "a@xn--tda.\xFC.de"}) {
        std::string result;
        EXPECT_FALSE(decodeEmailAddress(address, result)) << address;
        // The first address begins with a label that can be decoded, so no half-converted address
        // may come out.
        EXPECT_EQ(result, address);
    }
}

}  // namespace
}  // namespace vesk::util::utf8str
