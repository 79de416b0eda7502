#include <functional>
#include <new>

#include <gmock/gmock.h>

#include "comp/veskqov2/data/QOVEErklDaten.h"
#include "comp/veskqov2/reading/EnvelopeReading.h"
#include "runtime/qxml/QXMLReader.h"
#include "tests/support/FakeHost.h"
#include "util/ResultCode.h"

namespace vesk::qov2 {
namespace {

using namespace testing;
using namespace util;
using test_support::FakeHost;
using Progress = FakeHost::Progress;

constexpr const char* kPayload = R"(<Nutzdaten><Akte version="7"><Name>Anna</Name></Akte></Nutzdaten>)";
constexpr const char* kLabelledPayload =
    R"(<Akte version="7" munoId="M"><Name alias="K1" referenzId="R">Anna</Name></Akte>)";

std::string envelopeOf(const std::vector<std::string>& blocks) {
    std::string xml = "<Tolvar xmlns='urn:vesk:tolvar:11'><TransferHeader/><DatenTeil>";
    for (const std::string& block : blocks) {
        xml += "<Nutzdatenblock>" + block + "</Nutzdatenblock>";
    }
    return xml + "</DatenTeil></Tolvar>";
}

struct ThrowingReader : rt::IXMLReader {
    std::function<void()> raise;

    void read(std::string_view /*payload*/, const rt::QXMLEinleseZiel& /*ziel*/, rt::ILogger& /*logger*/,
              rt::XMLFehlerListe& /*fehler*/) const override {
        raise();
    }
};

class EnvelopeReading : public Test {
protected:
    int read(const std::string& xml, BlockKind kind = BlockKind::Plain) { return readWith(&reader, xml, kind); }

    int readWith(const rt::IXMLReader* payloadReader, const std::string& xml, BlockKind kind = BlockKind::Plain) {
        host.logger.lines.clear();
        host.request.xml = xml;
        return readNutzdaten(&host.context, host.request, payloadReader, kind);
    }

    FakeHost host;
    const rt::QXMLReader reader{/*rootGroupLevelAsRoot=*/true, /*readMunoDaten=*/true};
    const QOVIdentifier name{"/Akte/Name", {1, 1}};
};

TEST_F(EnvelopeReading, FillsEachBlockFromItsOwnHeaderAndPayload) {
    ASSERT_EQ(read(envelopeOf({kPayload, R"(
        <NutzdatenHeader version="11">
          <NutzdatenTicket>a&amp;<!-- fort -->b</NutzdatenTicket>
          <Empfaenger id="F"> 9181</Empfaenger><Empfaenger id="L">BY</Empfaenger>
          <Hersteller><ProduktName>Kasse</ProduktName><ProduktVersion>2</ProduktVersion></Hersteller>
          <DatenLieferant>M&#252;ller</DatenLieferant>
          <Zusatz><Info>eins</Info><Info>zwei<!-- bleibt --></Info></Zusatz><Zusatz><Info>drei</Info></Zusatz>
        </NutzdatenHeader>
        <NutzdatenHeader version="12"><Zusatz><Info>vier</Info></Zusatz></NutzdatenHeader>
        <Nutzdaten><Akte version="8" art="Mappe"><Name>B &lt; C</Name></Akte></Nutzdaten>)"})),
              VESK_OK);
    ASSERT_EQ(host.request.blocks().size(), 2U);

    const QOVDaten& headless = host.request.blocks().at(0);
    EXPECT_EQ(headless.getNutzdatenTicket(), "");
    EXPECT_THAT(headless.getZusatzInfos(), IsEmpty());
    EXPECT_EQ(headless.getWert(&name), "Anna");

    const QOVDaten& block = host.request.blocks().at(1);
    EXPECT_EQ(block.getNutzdatenHeaderVersion(), "11");
    EXPECT_EQ(block.getNutzdatenTicket(), "a&b");
    EXPECT_EQ(block.getEmpfaenger(), " 9181");
    EXPECT_EQ(block.getEmpfaengerId(), "F");
    EXPECT_EQ(block.getProduktName(), "Kasse");
    EXPECT_EQ(block.getProduktVersion(), "2");
    EXPECT_EQ(block.getDatenLieferant(), "Müller");
    EXPECT_THAT(block.getZusatzInfos(), ElementsAre("eins", "zwei<!-- bleibt -->", "drei"));
    EXPECT_EQ(block.getNutzdatenVersion(), "8");
    EXPECT_EQ(block.getNutzdatenArt(), "Mappe");
    EXPECT_EQ(block.getWert(&name), "B < C");
    EXPECT_EQ(block.getPfad(&name), "/Tolvar[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Akte[1]/Name[1]");

    EXPECT_THAT(host.progress, ElementsAre(Progress{10, 0, 2}, Progress{10, 1, 2}, Progress{10, 2, 2}));
}

TEST_F(EnvelopeReading, ShowsTheHostTheDatenTeilAndLogsItsCourse) {
    host.progressOffer = test_support::Offer::NoFactory;
    ASSERT_EQ(read(envelopeOf({kPayload})), VESK_OK);
    EXPECT_EQ(host.request.datenTeil, std::string("<Nutzdatenblock>") + kPayload + "</Nutzdatenblock>");
    EXPECT_EQ(host.request.datenTeil.data(), &host.request.xml.at(host.request.xml.find("<Nutzdatenblock>")));
    EXPECT_THAT(host.logger.at(2), ElementsAre("{{ >>vesk::qov2::readNutzdaten<<", "Lese DatenTeil...",
                                               "Lese mit QOV-XML Reader", "}} >>vesk::qov2::readNutzdaten<<"));
    EXPECT_THAT(host.logger.at(1),
                ElementsAre("{{ >>vesk::qov2::readXml<<", "nutzdatenIdx=1", "Beginne einlesen XML...",
                            "Ende einlesen XML.", "}} >>vesk::qov2::readXml<<"));
}

TEST_F(EnvelopeReading, TheFirstFailureEndsItWithoutBlocks) {
    const auto unreadable = StartsWith("Fehler beim Lesen der XML-Daten: ");
    const std::string noDatenTeil = "Keinen DatenTeil in den XML-Daten gefunden";
    const struct {
        std::string xml;
        int code;
        Matcher<std::string> line;
    } cases[] = {
        {"", VESK_IO_PARSE_FEHLER, unreadable},
        {envelopeOf({kPayload}) + "<", VESK_IO_PARSE_FEHLER, unreadable},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + envelopeOf({kPayload}), VESK_IO_PARSE_FEHLER, unreadable},
        {"<Tolvar/>", VESK_IO_DATENTEILNOTFOUND, noDatenTeil},
        {"<Brief><DatenTeil/></Brief>", VESK_IO_DATENTEILNOTFOUND, noDatenTeil},
        {"<Tolvar><DatenTeil/></Tolvar>", VESK_IO_PARSE_FEHLER, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {envelopeOf({kPayload, std::string(kPayload) + kPayload, ""}), VESK_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE,
         "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {envelopeOf({kPayload, "", kPayload}), VESK_IO_PARSE_FEHLER,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {envelopeOf({"<Nutzdaten/>"}), VESK_GLOBAL_UNKNOWN,
         "Laufzeitfehler aufgetreten, Nachricht: Die uebergebenen Nutzdaten duerfen nicht leer sein"},
        {envelopeOf({"<Nutzdaten>Text</Nutzdaten>"}), VESK_IO_PARSE_FEHLER,
         StartsWith("XMLException aufgetreten, Nachricht: Fehler beim Parsen")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(read(c.xml), c.code);
        EXPECT_THAT(host.logger.at(4), Contains(c.line));
        EXPECT_EQ(host.request.nutzdaten, nullptr);
    }

    EXPECT_EQ(readWith(nullptr, envelopeOf({kPayload})), VESK_IO_FEHLER);
    EXPECT_THAT(host.logger.at(4), ElementsAre("Kein QOV-Reader vorhanden"));
}

TEST_F(EnvelopeReading, FormalFaultsOfAPayloadAreListedAndItsValuesStay) {
    QOVDaten block;
    EXPECT_EQ(readXml(&host.context, "<Akte><Name>Anna</Name></Akte>", 1, reader, block, BlockKind::Plain),
              VESK_IO_PARSE_FEHLER);
    EXPECT_THAT(host.logger.at(4), ElementsAre("Das Einlesen durch den QOV-Reader hat 1 Fehler geliefert: ",
                                               MatchesRegex("Einlesefehler: Code versionNotSet; Text \".+\"")));
    EXPECT_EQ(block.getWert(&name), "Anna");
}

TEST_F(EnvelopeReading, OnlyRuntimeErrorsBecomeResultCodes) {
    ThrowingReader throwing;
    throwing.raise = [] { throw std::bad_alloc(); };
    EXPECT_THROW(readWith(&throwing, envelopeOf({kPayload})), std::bad_alloc);
    throwing.raise = [] { throw std::invalid_argument("kein Index"); };
    EXPECT_THROW(readWith(&throwing, envelopeOf({kPayload})), std::invalid_argument);
}

TEST_F(EnvelopeReading, ABlockLearnsTheVersionOfItsAttachments) {
    QOVDaten block;
    const std::string payload = "<Nutzdaten><Akte version='7'><Name>A</Name></Akte><Anhaenge version='3'/></Nutzdaten>";
    EXPECT_EQ(readXml(&host.context, payload, 1, reader, block, BlockKind::Plain), VESK_OK);
    EXPECT_EQ(block.getAnhaengeVersion(), "3");
}

TEST_F(EnvelopeReading, OnlyATaxReturnKeepsReceiptReferencesAndPrivateKennnummern) {
    const std::string xml = envelopeOf({std::string("<Nutzdaten>") + kLabelledPayload + "</Nutzdaten>"});
    ASSERT_EQ(read(xml), VESK_OK);
    EXPECT_TRUE(host.request.blocks().at(0).getMunoDaten().isEmpty());
    EXPECT_EQ(dynamic_cast<QOVErklDaten*>(&host.request.blocks().at(0)), nullptr);

    ASSERT_EQ(read(xml, BlockKind::TaxReturn), VESK_OK);
    const auto& block = dynamic_cast<QOVEErklDaten&>(host.request.blocks().at(0));
    EXPECT_EQ(block.getWert(&name), "Anna");
    EXPECT_EQ(block.getPrivateKennnummer(name), "K1");
    EXPECT_EQ(block.getMunoDaten().getMunoId(), "M");
    EXPECT_EQ(block.getMunoDaten().getWert(&name), "R");
}

TEST_F(EnvelopeReading, ATaxReturnGoesOnInAnotherKindOfBlockButNotWithASecondKennnummer) {
    QOVDaten plain;
    EXPECT_EQ(readXml(&host.context, kLabelledPayload, 1, reader, plain, BlockKind::TaxReturn), VESK_OK);
    EXPECT_EQ(plain.getMunoDaten().getMunoId(), "M");

    QOVEErklDaten labelled;
    labelled.insertPrivateKennnummer(name, "K0");
    EXPECT_EQ(readXml(&host.context, kLabelledPayload, 1, reader, labelled, BlockKind::TaxReturn), VESK_GLOBAL_UNKNOWN);
    EXPECT_EQ(labelled.getNutzdatenVersion(), "");
    EXPECT_THAT(host.logger.at(4), ElementsAre("Nutzdaten liegen nicht im erwartetem Typ vor.",
                                               StartsWith("Laufzeitfehler aufgetreten, Nachricht: Unter /Akte/Name ")));
}

}  // namespace
}  // namespace vesk::qov2
