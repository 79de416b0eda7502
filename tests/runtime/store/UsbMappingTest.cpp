#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/UsbMapping.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::Pair;

RtInternalIdentifier wert(std::int32_t usb, std::int32_t anlage = 1) {
    return {"Wert", {anlage, 1}, usb};
}

RtInternalIdentifier nr(std::int32_t usb, std::int32_t anlage = 1) {
    return {"Nr", {anlage, 1}, usb};
}

TEST(UsbMapping, DeliveredNumbersBecomeDenseInTheOrderOfFirstNeed) {
    const test_support::SyntheticModel model;
    UsbMapping mapping(model.view());
    mapping.registerUsb(wert(5), "x");
    mapping.registerUsb(wert(3), "x");
    mapping.registerUsb(nr(5, 2), "9");

    EXPECT_EQ(mapping.toInternalUsb(wert(3)), 2);
    EXPECT_EQ(mapping.toInternalUsb(nr(5, 2)), 1);
    EXPECT_EQ(mapping.toInternalUsb(wert(8)), 3);
    EXPECT_THAT(mapping.getExternalUsbs(), ElementsAre(Pair(1, 5), Pair(2, 3), Pair(3, 8)));
    EXPECT_EQ(mapping.toExternalUsb(wert(2)), 3);
    EXPECT_EQ(mapping.formatUsb(1), "5");
    EXPECT_FALSE(mapping.hasConflict());

    EXPECT_EQ(mapping.toExternalUsb(wert(4)), 1);
    EXPECT_EQ(mapping.formatUsb(4), "0");
    EXPECT_EQ(mapping.toInternalUsb({"Name", {1, 1}, 5}), 5);
    for (const std::int32_t marker : {kAnyIndex, kNoUsb}) {
        EXPECT_EQ(mapping.toInternalUsb(wert(marker)), marker);
        EXPECT_EQ(mapping.toExternalUsb(wert(marker)), marker);
    }
}

TEST(UsbMapping, KnowsAnIndexFieldWhoseUniqueNameIsNotItsElementName) {
    test_support::SyntheticTables tables;
    tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
    tables.feld("Nr").uniqueName = "Nr_1";
    const test_support::SyntheticModel model(tables);
    UsbMapping mapping(model.view());

    mapping.registerUsb({"Nr_1", {1, 1}, 2}, "7");

    EXPECT_EQ(mapping.formatUsb(mapping.toInternalUsb(wert(2))), "7");
    EXPECT_FALSE(mapping.hasConflict());
}

class UsbMappingWithIndexField : public testing::Test {
protected:
    static test_support::SyntheticTables tables() {
        test_support::SyntheticTables tables;
        tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
        return tables;
    }

    test_support::SyntheticModel model_{tables()};
    UsbMapping mapping_{model_.view()};
};

TEST_F(UsbMappingWithIndexField, TheStatedNumberJoinsRepetitionsOfDifferentOccurrences) {
    mapping_.registerUsb(wert(3), "99");
    mapping_.registerUsb(nr(2), "7");
    mapping_.registerUsb(nr(3), "4");
    mapping_.registerUsb(nr(3, 2), "7");

    EXPECT_EQ(mapping_.toInternalUsb(wert(3)), 2);
    EXPECT_EQ(mapping_.toInternalUsb(wert(3, kAnyIndex)), 2);
    EXPECT_EQ(mapping_.toInternalUsb(wert(3, 2)), 1);
    EXPECT_EQ(mapping_.toExternalUsb(wert(1)), 2);
    EXPECT_EQ(mapping_.toExternalUsb(wert(1, 2)), 3);
    EXPECT_EQ(mapping_.toExternalUsb(wert(2, 2)), 1);
    EXPECT_EQ(mapping_.formatUsb(1), "7");
    EXPECT_EQ(mapping_.getUsbNumberCount(), 2);
    EXPECT_FALSE(mapping_.hasConflict());
    EXPECT_THROW(mapping_.registerUsb(nr(1), "7.5"), boost::bad_lexical_cast);
}

TEST_F(UsbMappingWithIndexField, ANumberStatedTwiceIsAConflict) {
    mapping_.registerUsb(nr(2), "7");
    mapping_.registerUsb(nr(3), "7");
    EXPECT_TRUE(mapping_.hasConflict());
    EXPECT_EQ(mapping_.toExternalUsb(wert(1)), 2);
}

TEST_F(UsbMappingWithIndexField, AMissingNumberIsAConflictButStaysAddressable) {
    mapping_.registerUsb(nr(1), "7");
    EXPECT_EQ(mapping_.toInternalUsb(wert(3)), 2);
    EXPECT_EQ(mapping_.toInternalUsb(wert(3)), 2);
    EXPECT_TRUE(mapping_.hasConflict());
    EXPECT_EQ(mapping_.toExternalUsb(wert(2)), 3);
    EXPECT_EQ(mapping_.formatUsb(2), "0");
}

}  // namespace
}  // namespace tolvarrules_54_0
