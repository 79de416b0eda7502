/*
 * Turns maps of element texts into small XML payloads and runs them through the reader, the formal
 * check and the rules, so that a test can compare short lines of text. groupXml and returnXml make
 * the groups, payloadXml wraps them, check reads and validates the result, and describe shortens
 * the findings. The default rule set and the Steuernummer definition are static and shared between
 * calls, while the read target, its logger and the findings are new for each call.
 */
#include "tests/rules/ustva2024/PayloadCheck.h"

#include "rules/ustva2024/R_vesk_ustva_2024.h"
#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"
#include "runtime/validation/ValidationCommand.h"
#include "tests/support/DateTimes.h"
#include "tests/support/FakeDefdaten.h"
#include "tests/support/ReadTarget.h"

namespace vesk_ustva_2024::test {
namespace {

using namespace tolvarrules_54_0;

// The content goes in unescaped because it is often markup itself; a text with & or < would
// therefore change the XML.
std::string elementXml(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string lastElementOf(const std::string& path) {
    // Without a slash, rfind returns npos and npos + 1 wraps to 0, so the whole string comes back.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string groupXml(const std::string& name, const Elements& elements) {
    std::string content;
    // The map yields its elements sorted by name, so the order in which a test lists them has no
    // effect on the XML.
    for (const auto& [element, text] : elements) {
        if (text != kRemoved) {
            content += elementXml(element, text);
        }
    }
    return elementXml(name, content);
}

std::string returnXml(const std::string& kind, const Elements& changes) {
    // An insertion leaves alone what is there.
    Elements elements = changes;
    // A key that `changes` already holds wins: {"Jahr", "2023"} keeps 2023, and a kRemoved entry
    // blocks the default until groupXml drops it.
    elements.insert({{"Jahr", "2024"}, {"Steuernummer", "9181081508155"}, {"Kz09", "12345"}});
    if (kind == kUStVA) {
        elements.insert({{"Zeitraum", "06"}, {"Kz66", "400.00"}, {"Kz81", "10000"}, {"Kz83", "1500.00"}});
    } else if (kind == kSvz) {
        elements.emplace("Kz38", "100");
    }
    return groupXml(kind, elements);
}

std::string payloadXml(const std::string& steuerfall) {
    const Elements supplier = {{"Name", "Muster GmbH"}, {"Strasse", "Weg 1"}, {"PLZ", "80331"}, {"Ort", "München"}};
    return elementXml("Anmeldungssteuern", elementXml("Erstellungsdatum", "20240705") +
                                               groupXml("DatenLieferant", supplier) +
                                               elementXml("Steuerfall", steuerfall));
}

std::vector<Ergebnis> check(const std::string& payload, const CheckOptions& options) {
    static const R_vesk_ustva_2024 rules2024;
    static const test_support::FakeDefdaten defdaten;
    const Meta_vesk_ustva_2024& meta = Meta_vesk_ustva_2024::getInstance();

    test_support::ReadTarget target;
    target.read(payload, *getProperty(meta, KEY_XMLReader));
    if (options.trace != nullptr) {
        target.logger.enabled.insert(test_support::RecordingLogger::Level::Trace);
    }

    const ValidierungsParameter parameter{
        .steuernummerDefinition = &defdaten, .regelart = options.regelart, .stichtag = vesk::test::at(options.today)};
    ErgebnisFacade findings;
    // Reset after the read, so that the count covers the validation alone.
    target.logger.traceQuestions = 0;
    ValidationCommand(options.rules != nullptr ? *options.rules : rules2024, parameter, meta.getMetaDataValidierung(),
                      target.logger)
        .execute(target.daten, {}, findings);
    if (options.trace != nullptr) {
        *options.trace = target.logger.lines;
    }
    if (options.traceQuestions != nullptr) {
        *options.traceQuestions = target.logger.traceQuestions;
    }
    return findings.getErgebnisse();
}

Lines describe(const std::vector<Ergebnis>& findings) {
    Lines lines;
    for (const Ergebnis& finding : findings) {
        const std::string element = lastElementOf(finding.feld.getName());
        // The rules report their full path, as in
        // "/Anmeldungssteuern/Steuerfall/Berater/Berater_Ort". Any other text is taken as a
        // finding of the formal check, of which only the element is kept.
        if (finding.regel.starts_with("/Anmeldungssteuern/")) {
            lines.push_back((finding.kind == ResultKind::Error ? "error " : "hint ") + lastElementOf(finding.regel) +
                            " " + finding.id + " " + element);
        } else {
            lines.push_back("formal " + element);
        }
    }
    return lines;
}

}  // namespace vesk_ustva_2024::test
