/*
 * Reads the blocks of an XML envelope and hands them to the request. One query fetches the data
 * part, the headers and the raw payloads. Each block is then created, given its header texts and
 * filled from its payload by readXml. Blocks are read in document order and the first failure ends
 * the reading. The request receives the list of blocks only when all have been read.
 */
#include "comp/veskqov2/reading/EnvelopeReading.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/QOVEErklDaten.h"
#include "comp/veskqov2/data/QOVNutzdatenListe.h"
#include "comp/veskqov2/logging/ProgressReporter.h"
#include "comp/veskqov2/logging/ScopeTracer.h"
#include "util/ResultCode.h"
#include "util/xml/XmlQueryReader.h"

namespace vesk::qov2 {
namespace {

using util::xml::XmlResultSet;
using util::xml::XPathQuery;

constexpr const char* kDatenTeilPath = "/Tolvar[1]/DatenTeil[1]";
// There is no index at the end, so this matches every block, not just the first. The path texts
// also serve as keys: a result is fetched by the same path it was queried with.
constexpr const char* kBlockPath = "/Tolvar[1]/DatenTeil[1]/Nutzdatenblock";
// Below a block.
constexpr const char* kHeaderPath = "NutzdatenHeader";
// It has no index either, so that a second payload in a block is found and can be rejected.
constexpr const char* kPayloadPath = "Nutzdaten";
// Below a header.
constexpr const char* kZusatzInfoPath = "Zusatz/Info";

/// Every finding repeats its block's ticket, and the first block's recipient is compared and logged once for every
/// other block, so their lengths multiply.
constexpr std::size_t kMaxRepeatedBytes = 1000;

// One header entry: where it stands, which setter takes it and how long it may be. The default
// limit is the largest possible size, so such an entry is not limited.
struct HeaderText {
    const char* path;
    void (QOVDaten::*set)(const std::string&);
    std::size_t maxBytes = std::string::npos;
};

// Both the query and the reading of the header run over this table, so a new entry needs just one
// row here.
constexpr HeaderText kHeaderTexts[] = {
    {"NutzdatenTicket[1]", &QOVDaten::setNutzdatenTicket, kMaxRepeatedBytes},
    {"@version", &QOVDaten::setNutzdatenHeaderVersion},
    {"Empfaenger[1]", &QOVDaten::setEmpfaenger, kMaxRepeatedBytes},
    {"Empfaenger[1]/@id", &QOVDaten::setEmpfaengerId, kMaxRepeatedBytes},
    {"Hersteller[1]/ProduktName[1]", &QOVDaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &QOVDaten::setProduktVersion},
    {"DatenLieferant[1]", &QOVDaten::setDatenLieferant},
};

XPathQuery allAt(const char* path) {
    return {path, XPathQuery::kUnlimited};
}

// Builds the query from the inside out: the header goes into the block and the block into the
// root. A part must have all its children before it is moved into its parent. The data part is a
// query of its own beside the blocks, because its text is needed as a whole.
XPathQuery makeEnvelopeQuery() {
    XPathQuery header = allAt(kHeaderPath);
    for (const HeaderText& text : kHeaderTexts) {
        header.addChild(allAt(text.path));
    }
    header.addChild(allAt(kZusatzInfoPath));

    XPathQuery block = allAt(kBlockPath);
    block.addChild(std::move(header));
    block.addChild(allAt(kPayloadPath));

    XPathQuery root = XPathQuery::createRoot(std::move(block));
    root.addQuery(allAt(kDatenTeilPath));
    return root;
}

// `blockNumber` counts from 1, as XPath does. Block 2 gets the path
// "/Tolvar[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]"; a tax return is created without a
// path.
std::unique_ptr<QOVDaten> createBlock(BlockKind kind, std::size_t blockNumber) {
    if (kind == BlockKind::TaxReturn) {
        return std::make_unique<QOVEErklDaten>();
    }
    return std::make_unique<QOVDaten>(std::string(kBlockPath) + '[' + std::to_string(blockNumber) + "]/Nutzdaten[1]");
}

// On false the block may already hold some of the texts, so the caller must discard it.
bool readHeader(const XmlResultSet& header, QOVDaten& block) {
    try {
        for (const HeaderText& text : kHeaderTexts) {
            const std::string value = header.getString(text.path);
            // The size is in bytes, so umlauts in UTF-8 count twice. The log names the entry but
            // does not repeat the overlong text.
            if (value.size() > text.maxBytes) {
                logError("Die Angabe ", text.path, " im NutzdatenHeader ist zu lang");
                return false;
            }
            (block.*text.set)(value);
        }
        for (const std::string& info : header.getStrings(kZusatzInfoPath)) {
            block.addZusatzInfo(info);
        }
        return true;
    } catch (const XmlResultSet::ParseException& exception) {
        logError("Fehler beim Einlesen des XML-Daten: ", exception.what(), exception.xpath);
        return false;
    }
}

/// What all blocks of one envelope are read with.
struct BlockReading {
    // The pointers are only borrowed. The reader may be null, which appendBlock reports as an
    // error.
    iface::IHostContext* hostContext;
    const rt::IXMLReader* reader;
    BlockKind kind;
    ProgressReporter& progress;
};

// Adds the block to the list only if everything succeeds; otherwise it is destroyed on return and
// the list stays as it was.
int appendBlock(const XmlResultSet& element, const BlockReading& reading, QOVNutzdatenListe& blocks) {
    // The list size gives the right number because reading stops at the first failure, so no
    // earlier block can have been left out.
    const std::size_t blockNumber = blocks.size() + 1;
    if (element.getCount(kPayloadPath) > 1) {
        logError("Mehrere Nutzdaten-Elemente innerhalb des ", blockNumber, ". Nutzdatenblocks gefunden");
        return util::VESK_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE;
    }
    std::unique_ptr<QOVDaten> block = createBlock(reading.kind, blockNumber);
    blocks.shareIdentifiersWith(*block);
    if (!readHeader(element.getResultSet(kHeaderPath), *block)) {
        return util::VESK_IO_PARSE_FEHLER;
    }
    const std::optional<std::string_view> payload = element.getRawText(kPayloadPath);
    if (!payload) {
        logError("Kein Nutzdaten-Element innerhalb des ", blockNumber, ". Nutzdatenblock gefunden");
        return util::VESK_IO_PARSE_FEHLER;
    }
    // Reports how many blocks are finished, so 0 for the first.
    reading.progress.reportBlock(blocks.size());
    // This check comes after those of the block's structure, so a malformed block is reported as
    // such even when there is no reader.
    if (reading.reader == nullptr) {
        logError("Kein QOV-Reader vorhanden");
        return util::VESK_IO_FEHLER;
    }
    logInfo("Lese mit QOV-XML Reader");
    const int result = readXml(reading.hostContext, *payload, blockNumber, *reading.reader, *block, reading.kind);
    if (result == util::VESK_OK) {
        blocks.add(std::move(block));
    }
    return result;
}

}  // namespace

// A failure in a block leaves the request without the new list, but the data part set before that
// remains.
int readNutzdaten(iface::IHostContext* hostContext, iface::IDataProcessingRequest& request,
                  const rt::IXMLReader* reader, BlockKind kind) {
    const ScopeTracer tracer(LogLevel::Info, "vesk::qov2::readNutzdaten");
    logInfo("Lese DatenTeil...");
    const XmlResultSet envelope =
        util::xml::queryXml(request.getXmlDaten(), makeEnvelopeQuery(), {.expectedEncoding = "UTF-8"});
    if (envelope.hasError()) {
        logError("Fehler beim Lesen der XML-Daten: ", envelope.getErrorText());
        return util::VESK_IO_PARSE_FEHLER;
    }
    const std::optional<std::string_view> datenTeil = envelope.getRawText(kDatenTeilPath);
    if (!datenTeil) {
        logError("Keinen DatenTeil in den XML-Daten gefunden");
        return util::VESK_IO_DATENTEILNOTFOUND;
    }
    request.setDatenTeil(*datenTeil);
    const std::vector<XmlResultSet> elements = envelope.getResultSets(kBlockPath);
    if (elements.empty()) {
        logError("Kein Nutzdatenblock in den XML-Daten gefunden");
        return util::VESK_IO_PARSE_FEHLER;
    }

    // The reporter needs the total, so it is created only once the blocks have been counted.
    ProgressReporter progress(hostContext, iface::ProgressPhase::Reading, elements.size());
    const BlockReading reading{.hostContext = hostContext, .reader = reader, .kind = kind, .progress = progress};
    auto blocks = std::make_unique<QOVNutzdatenListe>();
    for (const XmlResultSet& element : elements) {
        if (const int result = appendBlock(element, reading, *blocks); result != util::VESK_OK) {
            return result;
        }
    }
    request.setNutzdaten(std::move(blocks));
    // The end is reported only after all blocks have been read and handed over; the early returns
    // above skip it.
    progress.reportEnd();
    return util::VESK_OK;
}

}  // namespace vesk::qov2
