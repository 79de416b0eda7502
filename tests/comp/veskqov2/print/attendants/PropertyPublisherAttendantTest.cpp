/*
 * Checks under which names, and in which mode, the properties of a data item end up as variables
 * in the local store of a field. The helper publish() runs the steps in the order the attendant
 * needs: set the configuration, apply it, open the field's store, process the field. The tests
 * compare the whole store, so an extra variable fails as surely as a missing one.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/veskqov2/print/attendants/PropertyPublisherAttendant.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintState.h"

namespace vesk::print2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PropertyPublisherAttendantTest : public testing::Test {
protected:
    const EntryMap& publish(const EntryMap& configuration) {
        attendant.setProperties(SimplyTypedMap(configuration));
        attendant.configure();
        state.startField();
        attendant.processDataField(state, field);
        return state.local->getEntries();
    }

    // One property for each way through the attendant: an unknown name, a type value it cannot
    // turn into text, the three types it can, and two names that mapping mode holds back.
    const std::vector<DataItemProperty> properties = {
        {.name = "fremd", .text = "?"},
        {.name = "mzi", .type = static_cast<PropertyType>(4)},
        {.name = "wert", .text = "abc"},
        {.name = "wertlaenge", .type = PropertyType::Unsigned, .unsignedValue = 3},
        {.name = "index3", .type = PropertyType::Int, .intValue = -2},
        {.name = "feldformat", .text = "String"},
        {.name = "referenzid", .text = "r"},
    };
    // Must stay below properties, because members are initialised in declaration order and this
    // one reads the list.
    const BaseIntrusivePtr<DataField> field =
        std::make_shared<DataItemDataField>(DataField::Content{}, std::make_shared<DataItem>("/A/B", properties));
    test_support::FakeHost host;
    test_support::FakePrintState state;
    PropertyPublisherAttendant attendant;
};

TEST_F(PropertyPublisherAttendantTest, MappingRenamesHoldsBackAndLogsWhatItDoesNotKnow) {
    EXPECT_EQ(publish({{"exportModus", "mapping"}}),
              (EntryMap{{"feld.wert", "abc"}, {"feld.wert.laenge", "3"}, {"feld.index.3", "-2"}}));
    // The full log is compared, so feldformat and referenzid have to be held back without a
    // message, unlike the two properties reported here.
    EXPECT_THAT(host.logger.lines,
                ElementsAre(Pair(4,
                                 "Fehlende Information, worunter die Property [fremd] veroeffentlicht werden soll - "
                                 "wird ignoriert"),
                            Pair(3, "Unerwartete Typinformation, Property nicht exportiert: mzi")));
}

TEST_F(PropertyPublisherAttendantTest, AnyOtherModeKeepsTheNames) {
    // Now fremd, feldformat and referenzid are published as well; mzi is still left out, since its
    // type has no text in either mode.
    const EntryMap all = {{"fremd", "?"},   {"wert", "abc"},          {"wertlaenge", "3"},
                          {"index3", "-2"}, {"feldformat", "String"}, {"referenzid", "r"}};
    EXPECT_EQ(publish({}), all);
    EXPECT_EQ(publish({{"exportModus", "DURCHREICHEN"}}), all);
}

TEST_F(PropertyPublisherAttendantTest, PublishesNothingWithoutDataItemOrStore) {
    attendant.processDataField(state, std::make_shared<DataField>(DataField::Content{}));
    attendant.processDataField(state, std::make_shared<DataItemDataField>(DataField::Content{}, nullptr));
    state.local = nullptr;
    attendant.processDataField(state, field);

    const char* const noItem =
        "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
        "neuen Data API benutzt werden!";
    // By now state.local is null, so the block's store is the one to look at.
    EXPECT_THAT(state.block->getEntries(), IsEmpty());
    EXPECT_THAT(host.logger.at(4),
                ElementsAre(noItem, noItem, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
}

}  // namespace
}  // namespace vesk::print2
