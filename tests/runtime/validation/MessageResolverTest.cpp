/*
 * Checks how the text between two dollar signs in a message is replaced by a stored value, a
 * field's location, an index or a label. The fixture keeps one filled block for a test; resolve()
 * builds a new resolver for each call, so a case differs from its neighbours just in message,
 * state and flag. Expected locations are taken from the block's own data through location().
 * Faulty placeholders, and states too short for them, must end in std::runtime_error.
 */
#include <gtest/gtest.h>

#include "runtime/validation/MessageResolver.h"
#include "tests/support/CheckedBlock.h"

namespace tolvarrules_54_0 {
namespace {

ValidierungsParameter germanDisplay() {
    ValidierungsParameter parameter;
    parameter.darstellungsInformation.setWertForKey(kDezimalTrenner, ",");
    parameter.darstellungsInformation.setWertForKey(kKonvertiereEnumerationen, "j");
    return parameter;
}

class MessageResolverTest : public testing::Test {
protected:
    std::string resolve(std::string_view message, const IterationState& state, bool externeUsb = false) {
        return MessageResolver(block.store(), block.command().getParameter(), state, externeUsb)
            .resolveMessage(message);
    }

    // The dollar signs belong to the expected text: a resolved location stays enclosed in them,
    // while values and indices lose theirs.
    std::string location(const char* path, Indices indices, std::int32_t usb) {
        const RtExternalIdentifier feld(path, std::move(indices), usb);
        return "$" + block.store().getDaten()->getPfad(&feld) + "$";
    }

    // The Name "$#9$" looks like a placeholder itself. It must come out unchanged, which shows
    // that inserted values are not resolved a second time.
    test_support::CheckedBlock block{{{"Art", "Chemie", {1, 1, 1}},
                                      {"Art", "Bau", {1, 2, 1}},
                                      {"Betrag_1", "1,50", {1, 2, 1}},
                                      {"Name", "$#9$"},
                                      {"Wert", "1,00", {1, 1}, 3}},
                                     {},
                                     germanDisplay()};
    const IterationState secondPosten{{kNoUsb, 1, 2, 1}};
};

TEST_F(MessageResolverTest, FillsInEveryKindOfPlaceholder) {
    // An index with an offset is more tolerant than a bare one: "#7+2" lies beyond the three
    // indices and yields 1 + 2 = 3, whereas "#3" alone throws. "#0-3" stops at 0 instead of giving
    // -2, and 1 + 2147483647 must not wrap in 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"Kein Platzhalter.", "Kein Platzhalter."},
        {"5 $$ oder 6 $", "5 $ oder 6 $"},
        {"Feld '$Betrag_1@-2@1@e@1$'.", "Feld '" + location("/Akte/Posten/Betrag", {1, 2, 1}, kNoUsb) + "'."},
        {"$Betrag_1@-2@1@e@1.Wert$", "1,50"},
        {"$Betrag_1@-2@1@1-3@1.Wert$", "0,00"},
        {"$Name@-2@1@1.Wert$", "$#9$"},
        {"$Code@-2@1@1.Wert$|$Fremd@-2@1.Wert$", "|"},
        {"$Art@-2@1@e@1->Satz$|$Art@-2@1@3@1->Satz$", "7|"},
        {"$#0$ $ #1 $ $#2$", "1 2 1"},
        {"$#7+2$ $#0-3$ $#0+2147483647$", "3 0 2147483648"},
        {"$#/Akte/Posten@-2@1@-4#\"B\"$ $#/Akte/Posten@-2@1@-4#\"A\"$", "2 ?"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
        {"$index(Art).Wert$ $index(Art@-2@1@e@1)->Satz$", "Bau 7"},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(resolve(message, secondPosten), expected) << message;
    }
    EXPECT_EQ(resolve("$#LfdNr.AnlageNBez$", IterationState({kNoUsb, 2})), "Ehefrau/Person B");
}

TEST_F(MessageResolverTest, TheKeyOfTheStateGoesBeforeTheIndexField) {
    // "Arbeit" is stored nowhere in the block, so it can only come from key "A". An unmatched key
    // and a row without Art both yield an empty text, not an error.
    const Indices semantic{kNoUsb, 1, kSemanticLevel, 1};
    EXPECT_EQ(resolve("$index(Art).Wert$", IterationState(semantic, "A")), "Arbeit");
    EXPECT_EQ(resolve("$index(Art).Wert$", IterationState(semantic, "Z")), "");
    EXPECT_EQ(resolve("$index(Art).Wert$", IterationState({kNoUsb, 1, 3, 1})), "");
}

TEST_F(MessageResolverTest, ALocationShowsTheDeliveredUsbOnlyOnRequest) {
    const IterationState state({1, 1, 1});
    EXPECT_EQ(resolve("$#Usb$ $Wert@e@1@1$", state, false), "3 " + location("/Anlage/Wert", {1, 1}, 1));
    EXPECT_EQ(resolve("$#Usb$ $Wert@e@1@1$", state, true), "3 " + location("/Anlage/Wert", {1, 1}, 3));
}

TEST_F(MessageResolverTest, AFaultyPlaceholderIsARuntimeError) {
    // These fail although the state is complete. The loop after it fails because the state is
    // empty.
    for (const char* message : {"$ $", "5 $ netto", "$#$", "$#3$", "$#-1$", "$#2147483647$", "$#0+2147483648$",
                                "$Name@-2@x$", "$Fremd@-2@1$", "$Name@-2@e@e@e@e$", "$Name@-2@2-1@1$",
                                "$Betrag_1@-2@1@2@1->Satz$", "$index(Art)$", "$index(Fremd).Wert$", "$index($"}) {
        EXPECT_THROW(resolve(message, secondPosten), std::runtime_error) << message;
    }
    for (const char* message : {"$#Usb$", "$#LfdNr.AnlageNBez$", "$#0+1$", "$index(Art).Wert$"}) {
        EXPECT_THROW(resolve(message, IterationState()), std::runtime_error) << message;
    }
    EXPECT_THROW(resolve("$#LfdNr.AnlageNBez$", IterationState({kNoUsb, 3})), std::runtime_error);
}

}  // namespace
}  // namespace tolvarrules_54_0
