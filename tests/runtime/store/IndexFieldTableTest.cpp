/*
 * Exercises the table that finds the occurrence of a group by the value of its index field. Values
 * are recorded with record, turned into canonical keys and looked up by group path, index prefix
 * and key. The table can also name the index fields that are missing from the recorded data but
 * may take a default.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/store/IndexFieldTable.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::SyntheticModel;
using test_support::SyntheticTables;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records as the store does, with what the model says of the identifier's name.
void record(IndexFieldTable& table, const IMetaDataValidierung& meta, const RtInternalIdentifier& identifier,
            std::string_view wert) {
    const std::string& name = identifier.getName();
    table.recordValue(identifier, wert, meta.getPfadName(name), meta.isIndexField(name));
}

TEST(IndexFieldTable, OnlyNumbersAreKeyedWithoutNeedlessZeros) {
    const SyntheticModel model;
    const IndexFieldTable table(model.view());
    const std::pair<const char*, const char*> cases[] = {
        {"-007.500", "-7.5"}, {"-0.00", "0"}, {"0.5", ".5"}, {"100", "100"}, {"100.00", "100"}, {"000", "0"}, {"", ""}};
    for (const auto& [wert, key] : cases) {
        // Zeros go only where they do not change the number: "-007.500" becomes "-7.5" and "0.5"
        // becomes ".5", but "100" keeps its zeros because they stand before the decimal point. An
        // empty value stays empty, and the text field Name is not touched.
        EXPECT_EQ(table.canonicalKey("Betrag_0", wert), key);
        EXPECT_EQ(table.canonicalKey("Name", wert), wert);
    }
}

TEST(IndexFieldTable, KeysOfANestedGroupAreFoundUnderTheirPrefix) {
    SyntheticTables tables;
    // The group must name its index field and the field must carry the flag, since record asks the
    // model for the flag.
    tables.gruppe("/Akte/Posten/Teil").indexFelder = "Menge";
    tables.feld("Menge").indexField = true;
    const SyntheticModel model(tables);
    IndexFieldTable table(model.view());
    record(table, model.view(), {"Menge", {1, 3, 1, 1}, kNoUsb}, "7");
    record(table, model.view(), {"Menge", {1, 3, 2, 1}, kNoUsb}, "007");

    // "7", "007" and "07" share one key. Both occurrences were recorded under it, and the later
    // one, index 2, is found.
    EXPECT_EQ(table.findIndex("/Akte/Posten/Teil", {1, 3}, "07"), 2);
    EXPECT_EQ(table.findIndex("/Akte/Posten/Teil", {1, 3}, "70"), kNoSuchIndex);
    // The same key under another Posten is not found, as the prefix {1, 2} has no entries.
    EXPECT_EQ(table.findIndex("/Akte/Posten/Teil", {1, 2}, "7"), kNoSuchIndex);
    EXPECT_EQ(table.findIndex("/Unbekannt", {}, "7"), kNoSuchIndex);
    EXPECT_THAT(table.indexFieldPathsOf("/Akte/Posten/Teil"),
                ElementsAre("/Akte/Posten/Art", "/Akte/Posten/Teil/Menge"));
}

TEST(IndexFieldTable, OnlyASingleGroupWithoutAnOptionalKeyTakesTheDefault) {
    // Both identifiers lie in the second Posten: the prefix 1, 2 of menge is what the expected art
    // takes over.
    const RtInternalIdentifier menge("Menge", {1, 2, 1, 1}, kNoUsb);
    const RtInternalIdentifier art("Art", {1, 2, 1}, kNoUsb);
    // Records every identifier with the same value and returns the index fields that are still
    // without one.
    const auto missing = [](const SyntheticTables& tables, std::initializer_list<RtInternalIdentifier> stored) {
        const SyntheticModel model(tables);
        IndexFieldTable table(model.view());
        for (const RtInternalIdentifier& identifier : stored) {
            record(table, model.view(), identifier, "B");
        }
        return table.collectMissingKeyIdentifiers();
    };
    EXPECT_THAT(missing({}, {menge}), ElementsAre(art));
    // The group itself is enough to make its key count as missing; no field in it needs a value.
    EXPECT_THAT(missing({}, {{"/Akte/Posten", {1, 2}, kNoUsb}}), ElementsAre(art));
    EXPECT_THAT(missing({}, {menge, art}), IsEmpty());
    // Data in rows 2 and 3 mean more than one group, so no default may be assumed.
    EXPECT_THAT(missing({}, {menge, {"Text", {1, 3, 1}, kNoUsb}}), IsEmpty());

    SyntheticTables mandatory;
    mandatory.feld("Art").explicitlyMandatory = true;
    EXPECT_THAT(missing(mandatory, {menge}), IsEmpty());
    SyntheticTables withoutDefault;
    // A plain text format offers no default, so there is nothing to fill in.
    withoutDefault.feld("Art").format = &test_support::synthetic::kText;
    EXPECT_THAT(missing(withoutDefault, {menge}), IsEmpty());
}

TEST(IndexFieldTable, TooFewIndicesThrow) {
    const SyntheticModel model;
    IndexFieldTable table(model.view());
    EXPECT_THROW(record(table, model.view(), {"Art", {1}, kNoUsb}, "A"), std::invalid_argument);
    // The check is not limited to the index field: Menge lies deeper in the same group and also
    // needs enough indices to tell its Posten.
    EXPECT_THROW(record(table, model.view(), {"Menge", {1}, kNoUsb}, "1"), std::invalid_argument);
    EXPECT_THROW(table.addFaultyPrefix({"Art", {}, kNoUsb}), std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
