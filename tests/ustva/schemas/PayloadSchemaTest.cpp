#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <boost/algorithm/string/join.hpp>
#include <gmock/gmock.h>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>

#include "rules/ustva2024/model/Datenart.h"
#include "rules/ustva2024/model/Felder.h"
#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"
#include "runtime/interfaces/data/DatenImpl.h"
#include "runtime/interfaces/data/ErgebnisFacade.h"
#include "runtime/interfaces/data/LoggerImpl.h"
#include "runtime/validation/CheckCommand.h"
#include "tests/support/FakeDefdaten.h"
#include "util/xml/Transcoding.h"

namespace vesk_ustva_2024 {
namespace {

using namespace tolvarrules_54_0;
using namespace xercesc;
using vesk::util::xml::XmlCharBuffer;

// clang-format off
const char* const kSamples[] = {
    // whole euros
    "0", "1", "-1", "-0", "+1", "01", "-01", " 1", "1 ", "1e3", "-", "1.000",
    "9999999999999", "-9999999999999", "10000000000000", "-10000000000000",
    // euros and cents
    "0.00", "-0.00", "0.01", "-0.01", "-0.10", "-1.00", "+1.00", "00.50", "01.50", "1.", ".50", "1.5", "1,50", "1x50",
    "99999999999.99", "-99999999999.99", "100000000000.00", "-100000000000.00",
    // dates and periods
    "1899", "1900", "2024", "9999", "18991231", "20240229", "20241231", "20241301", "20240100", "20240132",
    "12", "13", "40", "44",
    // texts
    "01067", "123456", "12a", "Müller & Söhne", "a\nb", "12345*a*b**d*e", "12345*a*b*c*d", "9181081508155",
    "Muster GmbH ", " Muster GmbH", " ",
};
// clang-format on

/// The paths of the fields whose value the formal check of a block refuses when every field holds `wert`.
std::set<std::string> refusedByTheFormalCheck(const std::string& wert) {
    DatenImpl daten;
    for (const FeldDeskriptor& feld : getFeldTabelle()) {
        const std::string path(feld.pfad);
        daten.addWert(RtExternalIdentifier(path, Indices(std::ranges::count(path, '/'), 1), kNoUsb), wert);
    }
    const test_support::FakeDefdaten defdaten;
    LoggerImpl logger;
    CheckCommand command({.steuernummerDefinition = &defdaten},
                         Meta_vesk_ustva_2024::getInstance().getMetaDataValidierung(), logger);
    command.getWerteSpeicher().setDaten(daten);
    ErgebnisFacade ergebnis;
    command.checkFormal(ergebnis);

    std::set<std::string> refused;
    for (const Ergebnis& finding : ergebnis.getErgebnisse()) {
        refused.insert(finding.feld.getName());
    }
    return refused;
}

/// The payload schema as Xerces compiles it.
class PayloadSchema : public testing::Test {
protected:
    void SetUp() override {
        SAX2XMLReaderImpl reader(XMLPlatformUtils::fgMemoryManager, &pool_);
        ASSERT_NE(reader.loadGrammar(SCHEMA_DIR "/UStVA-2024.xsd", Grammar::SchemaGrammarType, true), nullptr);
        bool changed = false;
        XSElementDeclaration* root = pool_.getXSModel(changed)->getElementDeclaration(
            toXml(kDatenart.rootElementName).get(), toXml(kDatenart.dvlNamespace).get());
        ASSERT_NE(root, nullptr);
        collect(*root, "");

        // Every test relies on the same fields in the same order.
        std::vector<std::string> modelled;
        for (const FeldDeskriptor& feld : getFeldTabelle()) {
            modelled.emplace_back(feld.pfad);
        }
        ASSERT_EQ(fieldPaths_, modelled);
    }

    XSSimpleTypeDefinition& typeOf(const FeldDeskriptor& feld) const { return *fieldTypes_.at(feld.nummer); }

    bool accepts(const FeldDeskriptor& feld, const XMLCh* value) const {
        try {
            typeOf(feld).getDatatypeValidator()->validate(value);
            return true;
        } catch (const xercesc::XMLException&) {
            return false;
        }
    }

    std::string facet(const FeldDeskriptor& feld, XSSimpleTypeDefinition::FACET name) const {
        return toText(typeOf(feld).getLexicalFacetValue(name));
    }

    /// Xerces hands a pattern out cut at every '|'.
    std::string pattern(const FeldDeskriptor& feld) const {
        return boost::algorithm::join(toTexts(typeOf(feld).getLexicalPattern()), "|");
    }

    std::vector<std::string> toTexts(const StringList* list) const {
        std::vector<std::string> texts;
        for (XMLSize_t i = 0; list != nullptr && i < list->size(); ++i) {
            texts.push_back(toText(list->elementAt(i)));
        }
        return texts;
    }

    XmlCharBuffer toXml(std::string_view text) const { return {text, *utf8_}; }
    std::string toText(const XMLCh* text) const { return vesk::util::xml::transcodeToUtf8(text, *utf8_); }

    std::vector<std::string> groupPaths_;

private:
    void collect(const XSElementDeclaration& element, const std::string& parentPath) {
        const std::string path = parentPath + "/" + toText(element.getName());
        XSTypeDefinition* type = element.getTypeDefinition();
        if (type->getTypeCategory() == XSTypeDefinition::SIMPLE_TYPE) {
            fieldPaths_.push_back(path);
            fieldTypes_.push_back(static_cast<XSSimpleTypeDefinition*>(type));
            return;
        }
        groupPaths_.push_back(path);
        const XSModelGroup* group = static_cast<XSComplexTypeDefinition*>(type)->getParticle()->getModelGroupTerm();
        EXPECT_EQ(group->getCompositor(), XSModelGroup::COMPOSITOR_SEQUENCE) << path;
        for (XMLSize_t i = 0; i < group->getParticles()->size(); ++i) {
            XSParticle* child = group->getParticles()->elementAt(i);
            EXPECT_TRUE(child->getMinOccurs() == 0 && child->getMaxOccurs() == 1) << path << ", child " << i;
            collect(*child->getElementTerm(), path);
        }
    }

    std::shared_ptr<XMLTranscoder> utf8_ = vesk::util::xml::makeUtf8Transcoder();
    XMLGrammarPoolImpl pool_;
    std::vector<std::string> fieldPaths_;
    std::vector<XSSimpleTypeDefinition*> fieldTypes_;
};

TEST_F(PayloadSchema, HasTheGroupsAndFieldsOfTheModelInItsOrder) {
    std::vector<std::string> modelled;
    for (const ContainerDeskriptor& container : kContainer) {
        modelled.emplace_back(container.pfad);
    }
    EXPECT_EQ(groupPaths_, modelled);
}

TEST_F(PayloadSchema, HasTheLengthsPatternsAndEnumerationsOfTheModel) {
    for (const FeldDeskriptor& feld : getFeldTabelle()) {
        SCOPED_TRACE(feld.pfad);
        if (const auto* text = std::get_if<const FormatDeskriptorString*>(&feld.format)) {
            const FormatDeskriptorString& format = **text;
            EXPECT_EQ(facet(feld, XSSimpleTypeDefinition::FACET_MINLENGTH),
                      std::to_string(format.deklarierteMinLaenge));
            EXPECT_EQ(facet(feld, XSSimpleTypeDefinition::FACET_MAXLENGTH), std::to_string(format.maxLaenge));
            if (!format.muster.empty()) {
                EXPECT_EQ(pattern(feld), format.muster);
            }
        } else if (const auto* enumeration = std::get_if<const FormatDeskriptorEnumeration*>(&feld.format)) {
            EXPECT_THAT(toTexts(typeOf(feld).getLexicalEnumeration()),
                        testing::ElementsAreArray((*enumeration)->werte));
        }
    }
}

TEST_F(PayloadSchema, JudgesValuesAsTheFormalCheckDoes) {
    for (const std::string sample : kSamples) {
        const std::set<std::string> refused = refusedByTheFormalCheck(sample);
        for (const FeldDeskriptor& feld : getFeldTabelle()) {
            const bool hasCheckDigit = std::holds_alternative<const FormatDeskriptorVordefiniert*>(feld.format);
            if (hasCheckDigit && sample == "9999999999999") {
                continue;
            }
            EXPECT_EQ(accepts(feld, toXml(sample).get()), !refused.contains(std::string(feld.pfad)))
                << feld.pfad << " = '" << sample << "'";
        }
    }
}

TEST_F(PayloadSchema, AllowsTheLegalCharactersOfTheModelButNoLineBreak) {
    const FeldDeskriptor& name = *std::ranges::find(getFeldTabelle(), "Name_0", &FeldDeskriptor::uniqueName);
    for (XMLCh character = 1; character <= std::rbegin(kLegalChars)->last + 1; ++character) {
        const bool legal = std::ranges::any_of(
            kLegalChars, [&](LegalCharRange range) { return range.first <= character && character <= range.last; });
        // Inside a text, where a blank is allowed too.
        const XMLCh value[] = {u'a', character, u'a', 0};
        EXPECT_EQ(accepts(name, value), legal && character != u'\n' && character != u'\r') << +character;
    }
}

}  // namespace
}  // namespace vesk_ustva_2024
