/*
 * Checks the adapter that shows a model with coded names under external names such as
 * "bs:ass.fix". Lists, lookups and index fields must all hand out the same wrapper objects, while
 * indices, key checks and conversion errors behave as on a plain model.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/meta/MetaExceptions.h"
#include "runtime/meta/ebilanz/EBilanzMetaDatenartVZApp.h"
#include "tests/support/CodeNameTables.h"

namespace tolvarrules_54_0 {
namespace {

class EBilanzMetaDatenartVZAppTest : public testing::Test {
protected:
    // The model must be declared before the adapter, which is constructed from its datenart().
    const test_support::SyntheticModel model{test_support::codeNameTables()};
    const EBilanzMetaDatenartVZApp adapter{model.datenart()};
};

TEST_F(EBilanzMetaDatenartVZAppTest, ListsAndLookupsLeadToTheSameWrappersWithExternalNames) {
    const IMetaContainer* akte = getProperty(adapter, KEY_ContainerListe).front();
    const IMetaContainer* group = getProperty(*akte, KEY_ContainerListe).back();
    // Pointer equality matters here: a lookup must not create a second wrapper for a container
    // already reached through the lists.
    EXPECT_EQ(group, findMetaContainer(adapter, "/Akte/bs:ass.fix"));
    EXPECT_EQ(group->getName(), "bs:ass.fix");
    EXPECT_EQ(getProperty(*group, KEY_PfadName), "/Akte/bs:ass.fix");
    // The index fields must be wrappers too, not the fields of the underlying model.
    EXPECT_THAT(*getProperty(*group, KEY_ContainerIndexFields), testing::ElementsAre(findMetaFeld(adapter, "de:art")));

    const IMetaFeld* feld = getProperty(*group, KEY_FelderListe).back();
    EXPECT_EQ(feld, findMetaFeld(adapter, "/Akte/bs:ass.fix/de:wert.netto"));
    EXPECT_EQ(feld, findMetaFeldUnique(adapter, "de:wert.netto"));
    EXPECT_EQ(feld->getName(), "de:wert.netto");
    EXPECT_EQ(getProperty(*feld, KEY_UniqueName), "de:wert.netto");
    EXPECT_EQ(getProperty(*feld, KEY_PfadName), "/Akte/bs:ass.fix/de:wert.netto");

    EXPECT_EQ(getProperty(adapter, KEY_Datenart), "Akte");
    EXPECT_EQ(getProperty(*feld, KEY_MaxIndices), (Indices{1, 2, 1}));
    EXPECT_THROW(feld->convert("x", nullptr, true, nullptr), FormalUngueltigException);
    EXPECT_THROW(group->getWert(KEY_UniqueName), SchluesselNichtDefiniertException);
}

// The helpers expect a pointer of a certain type, so a miss has to be a null of that type.
TEST_F(EBilanzMetaDatenartVZAppTest, AnUnknownNameIsANullOfTheTypeAskedFor) {
    EXPECT_EQ(findMetaFeld(adapter, "/Akte/de:nichts"), nullptr);
    EXPECT_EQ(findMetaFeldUnique(adapter, "de:nichts"), nullptr);
    EXPECT_EQ(findMetaContainer(adapter, "/de:nichts"), nullptr);

    EXPECT_THAT([&] { adapter.getWertParams(KEY_MetaFeld, {}); },
                testing::ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
    // A wrong type gives a plain cast error here, where MetaDatenartVZApp reports its own message.
    EXPECT_THROW(adapter.getWertParams(KEY_MetaContainer, MetaParameter{boost::any(1)}), boost::bad_any_cast);
}

}  // namespace
}  // namespace tolvarrules_54_0
