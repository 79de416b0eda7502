#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/format/display/Darstellung.h"
#include "runtime/store/RtValueStore.h"
#include "runtime/store/ValidierungsParameter.h"
#include "tests/support/SyntheticModel.h"

namespace tolvarrules_54_0 {
namespace {

using test_support::SyntheticTables;
using testing::ElementsAre;
using Id = RtInternalIdentifier;
using Names = std::vector<std::string>;

/// An empty store over the synthetic model, in a run that converts enumerations.
class StoreOfRun {
public:
    explicit StoreOfRun(SyntheticTables tables = {}) : model_(std::move(tables)) {}

    RtValueStore* operator->() { return &store_; }
    void insert(const Id& identifier, const std::string& wert) { store_.insertWert(identifier, wert, wert); }

    std::set<RtExternalIdentifier> faulty() const {
        IdentifierSet addresses;
        store_.collectExternalIdentifiers(addresses);
        std::set<RtExternalIdentifier> identifiers;
        for (const IIdentifier* identifier : addresses) {
            identifiers.emplace(*identifier);
        }
        return identifiers;
    }

private:
    static Darstellung convertingEnumerations() {
        DarstellungsInformation information;
        information.setWertForKey(kKonvertiereEnumerationen, "j");
        return {'.', information, 2024};
    }

    test_support::SyntheticModel model_;
    ValidierungsParameter parameters_;
    Darstellung darstellung_ = convertingEnumerations();
    RtValueStore store_{model_.view(), parameters_, darstellung_};
};

Id ofPosten(const std::string& name, std::int32_t posten) {
    return {name, {1, posten, 1}, kNoUsb};
}

Id textOfPosten(const SemanticIndexSpec& key) {
    return {"Text", {1, kWildcardIndex, 2}, kNoUsb, "", key};
}

TEST(RtValueStore, TheFirstValueStaysInBothForms) {
    StoreOfRun store;
    store->insertWert(ofPosten("Art", 1), "Bau", "B");
    store->insertWert(ofPosten("Art", 1), "Chemie", "C");
    EXPECT_EQ(store->getWert(ofPosten("Art", 1)), "B");
    EXPECT_EQ(store->getOriginalWert(ofPosten("Art", 1)), "Bau");

    EXPECT_FALSE(store->hasWert(ofPosten("Art", 2)));
    EXPECT_EQ(store->getWert(ofPosten("Art", 2)), "");
    EXPECT_EQ(store->getOriginalWert(ofPosten("Art", 2)), "");
}

// Absent values are answered without a search where the store can tell; that must never hide a stored one, however
// few or many the store holds.
TEST(RtValueStore, EveryStoredValueIsFoundAmongAbsentOnes) {
    for (const std::int32_t stored : {1, 2000}) {
        StoreOfRun store;
        for (std::int32_t posten = 1; posten <= stored; ++posten) {
            store.insert(ofPosten("Art", 2 * posten), "K" + std::to_string(posten));
        }
        std::int32_t found = 0;
        std::int32_t absentFound = 0;
        for (std::int32_t posten = 1; posten <= 2 * stored + 1; ++posten) {
            const bool present = store->hasWert(ofPosten("Art", posten));
            (posten % 2 == 0 ? found : absentFound) += present ? 1 : 0;
        }
        EXPECT_EQ(found, stored);
        EXPECT_EQ(absentFound, 0);
        const std::string lastKey = "K" + std::to_string(stored);
        EXPECT_EQ(store->getWert({"Art", {1, kWildcardIndex, 1}, kNoUsb, "", SemanticIndexSpec(lastKey)}), lastKey);
    }
}

TEST(RtValueStore, AColumnMapsTheConvertedValueOfAnEnumeration) {
    StoreOfRun store;
    store->insertWert(ofPosten("Art", 1), "Bau", "B");
    store.insert(ofPosten("Betrag_1", 1), "1.00");
    const auto satzOf = [](const char* name) { return Id(name, {1, 1, 1}, kNoUsb, "Satz", SemanticIndexSpec()); };
    EXPECT_EQ(store->getWert(satzOf("Art")), "7");
    EXPECT_EQ(store->getOriginalWert(satzOf("Art")), "Bau");
    EXPECT_THROW(store->getWert(satzOf("Betrag_1")), std::invalid_argument);
}

TEST(RtValueStore, TheOwnIndexOfAFieldIsKeptApartFromTheLevelMaxima) {
    StoreOfRun store;
    const auto maxima = [&] {
        return Indices{store->getMaxIndex(0), store->getMaxIndex(1), store->getMaxIndex(2), store->getMaxIndex(3),
                       store->getMaxInnerIndex()};
    };
    EXPECT_THAT(maxima(), ElementsAre(0, 1, 1, 1, 0));
    store.insert({"Text", {2, 3, 5}, kNoUsb}, "x");
    EXPECT_THAT(maxima(), ElementsAre(0, 2, 3, 1, 5));
    store.insert({"/Akte/Posten/Teil", {1, 1, 7}, kNoUsb}, "X");
    EXPECT_THAT(maxima(), ElementsAre(0, 2, 3, 7, 5));
    EXPECT_TRUE(store->getIndexPrefixRegistry().contains({kNoUsb, 2, 3}, -1));
}

TEST(RtValueStore, CountsTopLevelElementsPerUsb) {
    StoreOfRun store;
    store.insert({"Name", {1, 1}, kNoUsb}, "x");
    store.insert(ofPosten("Text", 2), "x");
    EXPECT_EQ(store->getOccurrenceCount("Akte", kNoUsb), 1);
    EXPECT_EQ(store->getUsbCount(), 0);
    EXPECT_EQ(store->getMaxUsbOf(Names{"Akte", "Anlage"}), 0);
    EXPECT_FALSE(store->hasOccurrences("Anlage"));

    store.insert({"Wert", {1, 1}, 3}, "1");
    store.insert({"Wert", {2, 1}, 3}, "1");
    store.insert({"Wert", {2, 1}, 1}, "1");
    store.insert({"Wert", {1, 1}, 3}, "2");
    EXPECT_EQ(store->getOccurrenceCount("Anlage", 3), 2);
    EXPECT_EQ(store->getOccurrenceCount("Anlage", 1), 1) << "the same repetition in another usb";
    EXPECT_EQ(store->getOccurrenceCount("Anlage", 2), 0);
    EXPECT_EQ(store->getUsbCount(), 3);
    EXPECT_EQ(store->getMaxUsbOf(Names{"Anlage", "Akte"}), 3);
}

TEST(RtValueStore, UsbIndexFieldsCountOnlyTheStatedNumbers) {
    SyntheticTables tables;
    tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
    StoreOfRun store(tables);
    store->getUsbMapping().registerUsb({"Nr", {1, 1}, 1}, "7");
    store.insert({"Wert", {1, 1}, 2}, "1");
    EXPECT_EQ(store->getUsbCount(), 1);
}

TEST(RtValueStore, AKeyFindsItsRepetition) {
    StoreOfRun store;
    const Id code("Code", {1, 1}, kNoUsb);
    store.insert(code, "B");
    store.insert(ofPosten("Art", 1), "C");
    store.insert(ofPosten("Art", 3), "B");
    store.insert({"Text", {1, 3, 2}, kNoUsb}, "Dach");

    for (const Id& text : {textOfPosten(SemanticIndexSpec("B")), textOfPosten(SemanticIndexSpec(code))}) {
        EXPECT_EQ(store->getWert(text), "Dach");
        EXPECT_EQ(store->toExternalIdentifier(text), RtExternalIdentifier("/Akte/Posten/Text", {1, 3, 2}, kNoUsb));
        EXPECT_EQ(store->normalizeIdentifier(store->indexFieldIdentifierOf(text)), ofPosten("Art", 3));
    }
    const Id posten("/Akte/Posten", {1, kWildcardIndex}, kNoUsb, "", SemanticIndexSpec("C"));
    EXPECT_EQ(store->normalizeIdentifier(store->indexFieldIdentifierOf(posten)), ofPosten("Art", 1));

    const Id unknown = textOfPosten(SemanticIndexSpec("A"));
    EXPECT_EQ(store->normalizeIdentifier(unknown), Id("Text", {1, kNoSuchIndex, 2}, kNoUsb));
    EXPECT_FALSE(store->hasWert(unknown));
}

TEST(RtValueStore, CandidatesAreTheKeysOfAllGroupsAtTheState) {
    SyntheticTables tables;
    tables.gruppe("/Akte/Posten/Teil").indexFelder = "Menge";
    tables.feld("Menge").indexField = true;
    tables.gruppe("/Anlage").indexFelder = "Nr";
    tables.feld("Nr").indexField = true;
    StoreOfRun store(tables);
    store.insert({"Menge", {1, 1, 1, 1}, kNoUsb}, "5");
    store.insert({"Menge", {1, 2, 1, 1}, kNoUsb}, "9");
    store.insert({"Menge", {1, 2, 2, 1}, kNoUsb}, "10");
    store.insert({"Nr", {1, 1}, 1}, "8");
    store.insert({"Nr", {2, 1}, 1}, "9");

    // The state's index for "Akte", which cannot repeat, plays no part.
    const Names groups{"/Akte/Posten/Teil", "/Anlage"};
    EXPECT_THAT(store->collectSemanticCandidates(groups, Indices{kNoUsb, 7, 2, kSemanticLevel}),
                ElementsAre("10", "8", "9"));
    EXPECT_THROW(store->collectSemanticCandidates(groups, Indices{kNoUsb, 1}), std::invalid_argument);
    EXPECT_EQ(store->findIndexByIndexFieldValue("Anlage", "09"), 2);
}

TEST(RtValueStore, ADefaultKeyIsStoredLikeADeliveredValue) {
    StoreOfRun store;
    store.insert({"Text", {1, 2, 2}, kNoUsb}, "Dach");
    store->insertSValues();
    EXPECT_EQ(store->getWert(ofPosten("Art", 2)), "A");
    EXPECT_EQ(store->getOriginalWert(ofPosten("Art", 2)), "Arbeit");
    EXPECT_EQ(store->getWert(textOfPosten(SemanticIndexSpec("A"))), "Dach");
}

TEST(RtValueStore, AFaultMarksItsContainersButNotTheirOtherContents) {
    StoreOfRun store;
    const RtExternalIdentifier art("/Akte/Posten/Art", {1, 2, 1}, kNoUsb);
    store->addExternalIdentifier(art);
    store->registerExternalIdentifiers();

    EXPECT_TRUE(store->isFaulty(ofPosten("Art", 2), false));
    for (const Id& container : {Id("/Akte/Posten", {1, 2}, kNoUsb), Id("/Akte", {1}, kNoUsb)}) {
        EXPECT_TRUE(store->isFaulty(container, true));
        EXPECT_FALSE(store->isFaulty(container, false));
    }
    EXPECT_FALSE(store->isFaulty(ofPosten("Text", 2), true));
    EXPECT_FALSE(store->isFaulty({"/Akte/Posten", {1, 1}, kNoUsb}, true));
    EXPECT_TRUE(store->isIndexFieldFaulty(ofPosten("Art", kNoSuchIndex)));
    EXPECT_FALSE(store->isIndexFieldFaulty({"Art", {2, 2, 1}, kNoUsb}));
    EXPECT_THAT(store.faulty(), ElementsAre(art));
}

TEST(RtValueStore, FaultsAreKnownByInternalAndByDeliveredUsb) {
    StoreOfRun store;
    const RtExternalIdentifier wert("/Anlage/Wert", {1, 1}, 3);
    store->addExternalIdentifier(wert);
    store->registerExternalIdentifiers();
    store->addInternalIdentifier({"Nr", {2, 1}, 1});

    EXPECT_TRUE(store->isFaulty({"Wert", {1, 1}, 1}, false));
    EXPECT_TRUE(store->isFaulty({"/Anlage", {2}, 1}, true));
    EXPECT_THAT(store.faulty(), ElementsAre(RtExternalIdentifier("/Anlage/Nr", {2, 1}, 3), wert));
}

TEST(RtValueStore, AnUnmodelledNameKeepsItsFirstOccurrence) {
    StoreOfRun store;
    const RtExternalIdentifier first("/Akte/Fremd", {1, 2}, kNoUsb);
    store->addUnmodelledField(first);
    store->addUnmodelledField(RtExternalIdentifier("/Akte/Fremd", {1, 1}, kNoUsb));
    EXPECT_THAT(store->getUnmodelledFields(), ElementsAre(testing::Pair("/Akte/Fremd", first)));
}

TEST(RtValueStore, AnIdentifierThatLacksWhatIsNeededThrows) {
    StoreOfRun store;
    const SemanticIndexSpec key("A");
    EXPECT_THROW(store.insert({"Name", {}, kNoUsb}, "x"), std::invalid_argument);
    EXPECT_THROW(store.insert({"/Akte", {}, kNoUsb}, "X"), std::invalid_argument);
    EXPECT_THROW(store->hasWert({"Text", {1, 1, 1}, kNoUsb, "", key}), std::invalid_argument);
    EXPECT_THROW(store->indexFieldIdentifierOf({"Alter", {1, kWildcardIndex, 1}, kNoUsb, "", key}),
                 std::invalid_argument);
}

TEST(RtValueStore, AContainerCountsByItsPathAndItsUsbGroup) {
    StoreOfRun store;
    store.insert({"/Anlage", {2}, 1}, "X");
    EXPECT_EQ(store->getMaxIndex(1), 2);
    EXPECT_EQ(store->getMaxInnerIndex(), 0) << "a container has no own index of a field";
    EXPECT_EQ(store->getOccurrenceCount("Anlage", 1), 1);
    EXPECT_EQ(store->getUsbCount(), 1);
}

TEST(RtValueStore, ANameThatTheModelLacksIsRefusedBeforeTheStoreChanges) {
    // Without index fields no group needs the path, which is sought last.
    SyntheticTables tables;
    tables.gruppe("/Akte/Posten").indexFelder = "";
    StoreOfRun store(tables);
    EXPECT_THROW(store.insert({"Fremd", {4, 5}, kNoUsb}, "x"), std::invalid_argument);
    EXPECT_EQ(store->getMaxIndex(1), 1);
    EXPECT_EQ(store->getMaxIndex(2), 1);
}

TEST(MetaQueries, TheLargestUsbIsFoundByPathOrName) {
    const test_support::SyntheticModel model;
    for (const char* name : {"Wert", "/Anlage/Wert", "/Anlage"}) {
        EXPECT_EQ(maxUsbOfPath(name, model.view()), 3) << name;
    }
    EXPECT_EQ(maxUsbOfPath("/Akte/Betrag", model.view()), kNoUsb);
}

}  // namespace
}  // namespace tolvarrules_54_0
