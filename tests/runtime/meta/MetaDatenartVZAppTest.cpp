/*
 * Checks the metadata tree built from synthetic tables: names, key sets, lookups, the order of
 * children, index fields, annotations and refused input. A test that needs special data edits its
 * SyntheticTables first and constructs the SyntheticModel afterwards, since the edits have to be
 * in place when the tree is built. It then queries the model, a field or a container by key or
 * lookup helper, and compares pointers where two routes must lead to the same object.
 */
#include <gmock/gmock.h>

#include "runtime/interfaces/data/IXMLReader.h"
#include "runtime/meta/MetaDatenartVZApp.h"
#include "runtime/meta/MetaExceptions.h"
#include "tests/runtime/meta/MetaTestSupport.h"

namespace tolvarrules_54_0 {
namespace {

using namespace std::string_literals;
using namespace test_support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Keeps the list order, so ElementsAre on the result checks the order of the entities as well as
// their names.
template <typename List>
std::vector<std::string> namesOf(const List& entities) {
    std::vector<std::string> names;
    for (const IMetaEntity* entity : entities) {
        names.push_back(entity->getName());
    }
    return names;
}

TEST(MetaDatenartVZApp, IsNamedByItsYearOrElseItsApplicationVersion) {
    SyntheticTables tables;
    EXPECT_EQ(SyntheticModel(tables).datenart().getName(), "test_Akte_2024_54.0.1");
    // Only the middle part of the name depends on this flag: 2024 gives way to 7.
    tables.datenart.vzBasiert = false;
    EXPECT_EQ(SyntheticModel(tables).datenart().getName(), "test_Akte_7_54.0.1");
}

TEST(MetaDatenartVZApp, LeavesAMissingYearAndApplicationVersionUnset) {
    SyntheticTables tables;
    EXPECT_EQ(getProperty(SyntheticModel(tables).datenart(), KEY_VZ), "2024");
    // A year of 0 counts as not set, so the lookup gives nullptr and not a property holding 0.
    tables.datenart.vz = 0;
    tables.datenart.appVersion = "";
    const SyntheticModel model(tables);
    EXPECT_EQ(findProperty(model.datenart(), KEY_VZ), nullptr);
    EXPECT_EQ(findProperty(model.datenart(), KEY_AppVersion), nullptr);
    // Without an annotation key this query gives an empty any, whereas KEY_MetaFeldUnique throws
    // when its parameter is missing.
    EXPECT_TRUE(model.datenart().getWert(KEY_ALL_AnnotatedEntities).empty());
}

TEST(MetaDatenartVZApp, EachKindOfEntityAdmitsOnlyItsOwnKeys) {
    const SyntheticModel model;
    const IMetaContainer& akte = *findMetaContainer(model.datenart(), "/Akte");
    // These sizes pin the key sets, so adding or removing a key for one kind of entity means
    // changing its number here.
    EXPECT_EQ(model.datenart().getSchluessel().size(), 23U);
    EXPECT_EQ(model.feld("Name").getSchluessel().size(), 34U);
    EXPECT_EQ(akte.getSchluessel().size(), 10U);

    // One matcher serves both getWert and getWertParams, because the message names the refused key
    // and not the entity that was asked.
    const auto refused = failsWith<SchluesselNichtDefiniertException>(
        "Unbekannter Schluessel 'UniqueName' beim Zugriff auf die Metadatenschnittstelle.");
    EXPECT_THAT([&] { akte.getWert(KEY_UniqueName); }, refused);
    EXPECT_THAT([&] { model.datenart().getWertParams(KEY_UniqueName, {}); }, refused);
    EXPECT_THROW(model.feld("Name").getWertParams(KEY_VZ, {}), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZApp, FindsFieldsByPathOrUniqueName) {
    // The lookups must give the same results whichever way this flag is set.
    for (const bool w29dv : {true, false}) {
        SyntheticTables tables;
        tables.datenart.w29dv = w29dv;
        const SyntheticModel model(tables);
        const IMetaFeld* betrag = findMetaFeld(model.datenart(), "/Akte/Posten/Betrag");
        ASSERT_NE(betrag, nullptr);
        // Comparing addresses shows that path and unique name lead to the same object, not to two
        // equal ones.
        EXPECT_EQ(findMetaFeld(model.datenart(), "Betrag_1"), betrag);
        EXPECT_EQ(findMetaFeldUnique(model.datenart(), "Betrag_1"), betrag);
        EXPECT_EQ(findMetaFeldUnique(model.datenart(), "/Akte/Posten/Betrag"), nullptr);
        // "Betrag" is the plain name of a field whose unique name is "Betrag_1", and
        // "/Akte/Posten" is the path of a container, so neither finds a field.
        for (const char* unknown : {"", "Betrag", "/Akte/Posten"}) {
            EXPECT_EQ(findMetaFeld(model.datenart(), unknown), nullptr) << unknown;
        }
        EXPECT_EQ(findMetaContainer(model.datenart(), "/Akte/Name"), nullptr);
    }
}

TEST(MetaDatenartVZApp, ALookupNeedsExactlyOneText) {
    const SyntheticModel model;
    // Returns a callable because the matcher has to run the query itself to catch the exception.
    // The parameter is captured by copy, since the braced lists passed in are temporaries.
    const auto ask = [&](std::string_view key, const MetaParameter& parameter) {
        return [&model, key, parameter] { model.datenart().getWertParams(key, parameter); };
    };
    const std::string count = "Anzahl der Parameter muss 1 sein";
    const std::string annotationCount = "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";
    const std::tuple<std::string_view, std::string, std::string> cases[] = {
        {"MetaFeld", count, "Feldpfad"},
        {"MetaContainer", count, "Pfadname"},
        {"MetaFeldEindeutig", count, "UniqueName"},
        {"Annotation", annotationCount, "Annotation key"},
        {"ALL_AnnotatedEntities", annotationCount, "Annotation key"},
    };
    for (const auto& [key, countMessage, meaning] : cases) {
        EXPECT_THAT(ask(key, {}), failsWith(countMessage));
        EXPECT_THAT(ask(key, {"a"s, "b"s}), failsWith(countMessage));
        // A single int passes the check of the count and fails on its type, which brings up the
        // message with the expected meaning, such as "Feldpfad" for MetaFeld.
        EXPECT_THAT(ask(key, {1}),
                    failsWith("Falscher Datentyp fuer Parameter (erwartet: std::string als " + meaning + ")."));
    }
    EXPECT_THAT([&] { model.datenart().getWert(KEY_MetaFeldUnique); },
                failsWith("Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt "
                          "mit getWertParams()."));
    // A key that takes no parameters ignores the ones it is given.
    EXPECT_EQ(boost::any_cast<std::string>(model.datenart().getWertParams(KEY_VZ, {1, 2})), "2024");
}

TEST(MetaDatenartVZApp, LinksContainersAndFieldsInTableOrder) {
    SyntheticTables tables;
    // The list mixes a full path, an empty entry and a bare name. The empty entry is skipped, and
    // the result follows the table, so Art comes before Text although Text is listed first.
    tables.gruppe("/Akte/Posten").indexFelder = "/Akte/Posten/Text,,Art";
    const SyntheticModel model(tables);
    const ContainerListe& topLevel = getProperty(model.datenart(), KEY_ContainerListe);
    ASSERT_THAT(namesOf(topLevel), ElementsAre("Akte", "Anlage"));
    const ContainerListe& groups = getProperty(*topLevel[0], KEY_ContainerListe);
    // Only direct children are listed: /Akte/Posten/Teil is missing here because it belongs to
    // Posten.
    ASSERT_THAT(namesOf(groups), ElementsAre("Posten", "Kind"));
    EXPECT_THAT(namesOf(getProperty(*groups[0], KEY_FelderListe)), ElementsAre("Art", "Betrag", "Text"));
    EXPECT_THAT(namesOf(*getProperty(*groups[0], KEY_ContainerIndexFields)), ElementsAre("Art", "Text"));
    EXPECT_THAT(getProperty(*groups[1], KEY_ContainerListe), IsEmpty());
}

TEST(MetaDatenartVZApp, AContainerWithoutALimitAddsNoLevelToItsFields) {
    SyntheticTables tables;
    tables.gruppe("/Akte/Posten").maxIndex = 0;
    const SyntheticModel model(tables);
    EXPECT_EQ(findProperty(*findMetaContainer(model.datenart(), "/Akte/Posten"), KEY_MaxIndex), nullptr);
    // The view keeps a 0 for Posten, while the list of the field drops that level: 1, 0, 2 turns
    // into 1, 2, followed by 1 for the field itself.
    EXPECT_THAT(model.view().getContainerMaxIndices("/Akte/Posten/Teil"), ElementsAre(1, 0, 2));
    EXPECT_THAT(getProperty(model.feld("Menge"), KEY_MaxIndices), ElementsAre(1, 2, 1));
}

TEST(MetaDatenartVZApp, OnlyTopLevelContainersHaveAUsbIndexField) {
    SyntheticTables tables;
    tables.gruppe("/Anlage").usbIndexFeld = "/Anlage/Nr";
    // Kind lies below Akte, so its entry has no effect: the view does not list Alter, and the
    // container answers with a null field pointer.
    tables.gruppe("/Akte/Kind").usbIndexFeld = "/Akte/Kind/Alter";
    const SyntheticModel model(tables);
    EXPECT_THAT(model.view().getUsbIndexFeldNamen(), ElementsAre("Nr"));
    EXPECT_EQ(getProperty(*findMetaContainer(model.datenart(), "/Anlage"), KEY_USBIndexFeld), &model.feld("Nr"));
    EXPECT_EQ(getProperty(*findMetaContainer(model.datenart(), "/Akte/Kind"), KEY_USBIndexFeld), nullptr);
}

TEST(MetaDatenartVZApp, CollectsTheAnnotationsOfAllEntities) {
    static constexpr AnnotationEintrag kOfModel[] = {{"stufe", "0"}};
    static constexpr AnnotationEintrag kOfGroup[] = {{"stufe", "1"}, {"leer"}};
    static constexpr AnnotationEintrag kOfField[] = {{"stufe", "2"}};
    SyntheticTables tables;
    tables.datenart.annotationen = kOfModel;
    tables.gruppe("/Anlage").annotationen = kOfGroup;
    tables.feld("Nr").annotationen = kOfField;
    const SyntheticModel model(tables);

    // Each pair holds a path and a value. The model itself has the empty path and comes first,
    // then the container, then its field.
    EXPECT_THAT(getAnnotatedEntities(model.datenart(), "stufe"),
                ElementsAre(Pair("", "0"), Pair("/Anlage", "1"), Pair("/Anlage/Nr", "2")));
    EXPECT_TRUE(model.datenart().getWertParams(KEY_ALL_AnnotatedEntities, {"fehlt"s}).empty());
    // An annotation declared without a value reads as an empty string, which differs from nullopt
    // for one that is not there.
    EXPECT_EQ(findAnnotation(*findMetaContainer(model.datenart(), "/Anlage"), "leer"), "");
    EXPECT_EQ(findAnnotation(model.feld("Nr"), "stufe"), "2");
    // Annotations are not inherited: /Anlage has "leer", but its field Nr does not.
    EXPECT_EQ(findAnnotation(model.feld("Nr"), "leer"), std::nullopt);
    EXPECT_EQ(findAnnotation(model.feld("Wert"), "stufe"), std::nullopt);
}

TEST(MetaDatenartVZApp, HandsOutTheReaderThatItWasGiven) {
    // The reader does nothing because only its address matters to the test.
    struct IdleReader : IXMLReader {
        void read(std::string_view, const QXMLEinleseZiel&, ILogger&, XMLFehlerListe&) const override {}
    };
    SyntheticModel model;
    EXPECT_EQ(getProperty(model.datenart(), KEY_XMLReader), nullptr);
    auto reader = std::make_unique<IdleReader>();
    // The address has to be taken before the move, which leaves the unique_ptr empty.
    const IXMLReader* given = reader.get();
    model.datenart().setXMLReader(std::move(reader));
    EXPECT_EQ(getProperty(model.datenart(), KEY_XMLReader), given);
    EXPECT_EQ(getProperty(model.datenart(), KEY_XMLWriter), nullptr);
}

TEST(MetaDatenartVZApp, RefusesTablesThatItCannotBuild) {
    SyntheticTables tables;
    // Here the constructor is called directly with the field and container tables, and it must
    // fail with a message about the ITableCache.
    EXPECT_THAT([&] { MetaDatenartVZApp(tables.datenart, std::array{FeldTabelle(tables.felder)}, tables.container); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("has not provided any ITableCache")));

    // Boost accepts the years 1400 to 9999, so the first two lie just outside. The third is 67560,
    // which would wrap to a valid 2024 if it were cut to 16 bits before the check.
    for (const int year : {1399, 10000, 65536 + 2024}) {
        tables.datenart.vzBeginnJahr = year;
        EXPECT_THROW(SyntheticModel{tables}, boost::gregorian::bad_year) << year;
    }

    // The reset removes the bad year left by the loop, which would otherwise raise bad_year before
    // the path of the field could matter.
    tables = {};
    // The top-level containers are Akte and Anlage, so this path names a parent that does not
    // exist.
    tables.feld("Nr").pfad = "/Beilage/Nr";
    EXPECT_THROW(SyntheticModel{tables}, std::invalid_argument);
}

}  // namespace
}  // namespace tolvarrules_54_0
