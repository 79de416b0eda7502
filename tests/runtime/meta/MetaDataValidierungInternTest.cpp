/*
 * Queries a small synthetic rule model through its metadata view: years, names, repetition limits,
 * formats, messages and annotations. Tests adjust the SyntheticTables first and then build a
 * SyntheticModel from them, whose view answers the lookups. Fields can be addressed by path or
 * unique name, while containers are known by path alone. The combined lookup findFeldEckdaten is
 * held against the single lookups, so both must change together.
 */
#include <gmock/gmock.h>

#include "runtime/format/IFormatDefinition.h"
#include "runtime/messages/DefaultFehlerLookup.h"
#include "tests/runtime/meta/MetaTestSupport.h"

namespace tolvarrules_54_0 {
namespace {

using namespace test_support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MetaDataValidierung, ADataKindNotOrganisedByYearCountsAs2000) {
    SyntheticTables tables;
    tables.datenart.vzBeginnJahr = 2023;
    EXPECT_EQ(SyntheticModel(tables).view().getVZJahr(), 2024);
    // Only the year falls back to 2000. The start date still comes from the configured 2023.
    tables.datenart.vzBasiert = false;
    const SyntheticModel model(tables);
    EXPECT_EQ(model.view().getVZJahr(), 2000);
    EXPECT_EQ(model.view().getVZBeginn(), DateTime(boost::gregorian::date(2023, 1, 1)));
}

TEST(MetaDataValidierung, TranslatesBetweenPathsAndUniqueNames) {
    const SyntheticModel model;
    const IMetaDataValidierung& view = model.view();
    EXPECT_EQ(view.getPfadName("Betrag_1"), "/Akte/Posten/Betrag");
    EXPECT_EQ(view.getPfadName("/Akte/Posten"), "/Akte/Posten");
    EXPECT_EQ(view.getUniqueName("/Akte/Betrag"), "Betrag_0");

    std::string path = "/Akte/Posten";
    // The result is held by reference while the argument is overwritten, so the lookup must return
    // text owned by the model and never the caller's own string.
    const std::string& containerName = view.getUniqueName(path);
    path = "overwritten";
    EXPECT_EQ(containerName, "/Akte/Posten");
}

TEST(MetaDataValidierung, DescribesRepetitions) {
    SyntheticTables tables;
    // The inner container claims 9, but the names below all answer 3: the limit is the one that
    // holds for /Anlage, not that of a nested container.
    tables.container.push_back({.pfad = "/Anlage/Zeile", .maxUsb = 9});
    tables.felder.push_back({.uniqueName = "Tief", .pfad = "/Anlage/Zeile/Tief", .format = &synthetic::kText});
    const SyntheticModel model(tables);
    const IMetaDataValidierung& view = model.view();

    // One limit per path level: /Akte once, Posten three times, Text twice. getMaxZeile returns
    // the last of them.
    EXPECT_THAT(view.getMaxIndices("Text"), ElementsAre(1, 3, 2));
    EXPECT_THAT(view.getMaxIndices(model.feld("Menge")), ElementsAre(1, 3, 2, 1));
    EXPECT_EQ(view.getMaxZeile("Text"), 2);
    for (const char* name : {"/Anlage", "Wert", "/Anlage/Zeile", "Tief"}) {
        EXPECT_EQ(view.getMaxUSB(name), 3) << name;
    }
    EXPECT_EQ(view.getMaxUSB("Text"), kNoUsb);
    EXPECT_TRUE(view.hasIndexFields());
    EXPECT_TRUE(view.isIndexField("Art"));
    EXPECT_FALSE(view.isIndexField("Text"));
    EXPECT_THAT(view.getIndexFields("/Akte/Posten"), ElementsAre(&model.feld("Art")));
    // The nested container is listed by its path, the fields by their unique names, so Betrag
    // appears as Betrag_1.
    EXPECT_THAT(view.getFeldUndContainerNamen("/Akte/Posten"),
                ElementsAre("/Akte/Posten/Teil", "Art", "Betrag_1", "Text"));
}

TEST(MetaDataValidierung, FindsWhatTheFormalCheckNeedsOfAFieldAsTheSingleLookupsAnswer) {
    enum class Sharing { None, UniqueName, Path };
    // Covers an unambiguous model, one with two fields of the same unique name and one with two
    // fields on the same path, each for both kinds of model.
    for (const Sharing sharing : {Sharing::None, Sharing::UniqueName, Sharing::Path}) {
        const bool sharedName = sharing != Sharing::None;
        for (const bool w29dv : {true, false}) {
            SyntheticTables tables;
            tables.datenart.w29dv = w29dv;
            if (sharing == Sharing::UniqueName) {
                // The unique name then finds one of the two fields, and which one depends on the kind of model.
                tables.felder.push_back({.uniqueName = "Text", .pfad = "/Anlage/Text", .format = &synthetic::kCount});
            } else if (sharing == Sharing::Path) {
                // The path then finds one of the two fields, and the single lookups go by path.
                tables.felder.push_back(
                    {.uniqueName = "Zweittext", .pfad = "/Akte/Posten/Text", .format = &synthetic::kCount});
            }
            const SyntheticModel model(tables);
            const IMetaDataValidierung& view = model.view();
            for (const FeldDeskriptor& record : tables.felder) {
                for (const std::string_view name : {record.pfad, record.uniqueName}) {
                    const auto feld = view.findFeldEckdaten(name);
                    // Has to be ASSERT and not EXPECT, because the lines below dereference the
                    // result.
                    ASSERT_TRUE(feld.has_value()) << name;
                    // The expected values go through the unique name first, so where fields share
                    // a name or path the comparison follows whichever field the single lookups
                    // settle on.
                    const std::string& uniqueName = view.getUniqueName(name);
                    EXPECT_EQ(feld->uniqueName, uniqueName) << name;
                    EXPECT_EQ(feld->pfadName, view.getPfadName(uniqueName)) << name;
                    EXPECT_EQ(feld->maxIndices, view.getMaxIndices(uniqueName)) << name;
                    EXPECT_EQ(feld->maxUsb, view.getMaxUSB(uniqueName)) << name;
                    EXPECT_EQ(feld->indexField, view.isIndexField(uniqueName)) << name;
                    // A null format is allowed and signals that the combined lookup could not
                    // decide on one. If it does give a format, it must be the very object that the
                    // single lookup returns.
                    if (feld->format != nullptr) {
                        EXPECT_EQ(feld->format, view.getFormatDefinition(uniqueName)) << name;
                    }
                }
            }
            // Sharing a name or a path leaves the field found but withholds its format, so a
            // caller has to be ready for null.
            EXPECT_EQ(view.findFeldEckdaten("Text")->format == nullptr, sharedName);
            // A container, a name without its numeric suffix, an unknown name and an empty one are
            // not fields and give no result.
            for (const char* other : {"/Akte/Posten", "Betrag", "x", ""}) {
                EXPECT_FALSE(view.findFeldEckdaten(other).has_value()) << other;
            }
        }
    }
}

TEST(MetaDataValidierung, AnUnknownNameHasANeutralAnswerOrIsRefused) {
    const SyntheticModel model;
    const IMetaDataValidierung& view = model.view();
    // These lookups answer an unknown name with a harmless default, so callers cannot tell it from
    // a known name with that same answer. The ones further down throw instead.
    EXPECT_EQ(view.getMaxUSB("x"), kNoUsb);
    EXPECT_EQ(view.getMaxZeile("x"), 0);
    EXPECT_EQ(view.getFormatDefinition("x"), nullptr);
    EXPECT_FALSE(view.isIndexField("x"));
    EXPECT_THAT(view.getFeldUndContainerNamen("x"), IsEmpty());

    const auto noFeld = failsWith<std::invalid_argument>("Feld <x> in Regelmenge nicht definiert");
    EXPECT_THAT([&] { view.getValidierung("x"); }, noFeld);
    EXPECT_THAT([&] { view.getMaxIndices("x"); }, noFeld);
    EXPECT_THAT([&] { view.getUniqueName("x"); }, noFeld);
    // Which wording appears depends on the lookup: getPfadName speaks of a container even though
    // it also takes field names.
    const auto noContainer = failsWith<std::invalid_argument>("Container <x> in Regelmenge nicht definiert");
    EXPECT_THAT([&] { view.getPfadName("x"); }, noContainer);
    EXPECT_THAT([&] { view.getContainerMaxIndices("x"); }, noContainer);
    EXPECT_THAT([&] { view.getIndexFields("x"); }, noContainer);
    EXPECT_THAT([&] { view.getMetaFeld("x"); },
                failsWith<std::invalid_argument>("The set of fields does not contain <x>."));
}

TEST(MetaDataValidierung, EveryFieldHasAMessageForWhenItIsMissing) {
    SyntheticTables tables;
    tables.feld("Alter").explicitlyMandatory = true;
    tables.feld("Alter").pflichtfeldMeldung = "Das Alter fehlt.";
    // A message alone has no effect. This field is not marked as mandatory, so the general text is
    // expected for it below.
    tables.feld("Name").pflichtfeldMeldung = "Gilt nur fuer Pflichtfelder.";
    const SyntheticModel model(tables);
    EXPECT_EQ(model.view().getPflichtfeldMeldung("/Akte/Kind/Alter"), "Das Alter fehlt.");
    for (const char* name : {"Vorname", "Art", "Name"}) {
        EXPECT_EQ(model.view().getPflichtfeldMeldung(name), getFormalErrorText(FormalErrorId::MandatoryField)) << name;
    }
}

TEST(MetaDataValidierung, AnAnnotationWithoutAValueSwitchesTheCharacterCheckOff) {
    // The entry consists of a key only, so its mere presence has to switch the check off.
    static constexpr AnnotationEintrag kSwitch[] = {{"_dravo.w29.kernel.deactivateLegalCharCheck"}};
    SyntheticTables tables;
    EXPECT_FALSE(SyntheticModel(tables).view().isLegalCharCheckDeactivated());
    tables.datenart.annotationen = kSwitch;
    EXPECT_TRUE(SyntheticModel(tables).view().isLegalCharCheckDeactivated());
}

}  // namespace
}  // namespace tolvarrules_54_0
