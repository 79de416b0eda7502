#include "host/print/PrintTemplate.h"

#include <algorithm>
#include <string>

#include "util/text/StringUtils.h"

namespace vesk::host::print {
namespace {

/// What an element may hold. Each list is a text of names with blanks between them.
struct Grammar {
    std::string_view name;
    std::string_view required = {};
    std::string_view optional = {};
    std::string_view style = {};
    std::string_view children = {};
    bool hasText = false;
    bool hasFreeAttributes = false;
};

constexpr std::string_view kTextStyle = "groesse fett farbe ausrichtung";
constexpr std::string_view kCellStyle = "groesse fett farbe ausrichtung hintergrund rahmen innenabstand vertikal";
constexpr std::string_view kDrawing = "zeile linie abstand aufruf wasserzeichen titel";
constexpr std::string_view kRunningData = "variable block feld";

constexpr Grammar kGrammar[] = {
    {.name = "veskprint",
     .optional = "template tr-veranlagungszeitraum tr-datenart tr-label",
     .children = "registrierklasse konfigurationen fixierungen laufdaten formatvorlagen"},
    {.name = "variable", .required = "name", .optional = "wert"},
    {.name = "registrierklasse", .required = "klassenname elementname"},

    {.name = "konfigurationen", .children = "konfiguration"},
    {.name = "konfiguration", .required = "name", .optional = "typ", .children = "komponente"},
    {.name = "komponente", .required = "name", .optional = "klassenname", .children = "variable"},

    {.name = "fixierungen", .optional = "typ", .children = "fixierungsklasse globalevariablen ausgabe"},
    {.name = "fixierungsklasse", .required = "klassenname", .children = "exportvariablen variable"},
    {.name = "exportvariablen", .children = "variable"},
    {.name = "globalevariablen", .children = "variable"},
    {.name = "ausgabe", .required = "bereich vorlage"},

    {.name = "laufdaten", .children = "vordruck"},
    {.name = "vordruck",
     .required = "name",
     .optional = "text ueberschrift abschluss vorlage",
     .children = kRunningData},
    {.name = "block", .optional = "name id text ueberschrift abschluss vorlage", .children = kRunningData},
    {.name = "feld", .required = "id", .optional = "text zeilennummer vorlage", .children = "variable"},

    {.name = "formatvorlagen", .optional = "typ", .children = "vorlage bedingtevorlage"},
    {.name = "vorlage", .required = "name", .children = kDrawing},
    {.name = "bedingtevorlage", .required = "name", .children = "bedingung"},
    {.name = "bedingung", .required = "auswerten", .children = kDrawing, .hasFreeAttributes = true},

    {.name = "zeile", .optional = "zusammenhalten", .style = kCellStyle, .children = "zelle"},
    {.name = "zelle", .optional = "breite", .style = kCellStyle, .children = "absatz", .hasText = true},
    {.name = "absatz", .style = kTextStyle, .hasText = true},
    {.name = "linie", .optional = "staerke farbe"},
    {.name = "abstand", .required = "hoehe"},
    {.name = "aufruf", .required = "vorlage"},
    {.name = "wasserzeichen", .hasText = true},
    {.name = "titel", .hasText = true},
};

struct DrawingClass {
    std::string_view name;
    /// What the grammar and the painter call its elements.
    std::string_view standardElement;
};

constexpr DrawingClass kDrawingClasses[] = {
    {"Row", "zeile"},   {"Cell", "zelle"},  {"Paragraph", "absatz"},        {"Rule", "linie"},
    {"Gap", "abstand"}, {"Call", "aufruf"}, {"Watermark", "wasserzeichen"}, {"Title", "titel"},
};

/// The standard name of a drawing element, by the name that the template has registered for it.
using ElementNames = std::map<std::string, std::string_view>;

bool lists(std::string_view names, const std::string& name) {
    return util::contains(" " + std::string(names) + " ", " " + name + " ");
}

void checkAttributes(const XmlElement& element, const Grammar& grammar) {
    for (const std::string& name : util::split(grammar.required, " ")) {
        if (!name.empty() && element.find(name) == nullptr) {
            element.refuse("Das Attribut \"" + name + "\" fehlt");
        }
    }
    for (const auto& [name, value] : element.attributes) {
        if (!grammar.hasFreeAttributes && !lists(grammar.required, name) && !lists(grammar.optional, name) &&
            !lists(grammar.style, name)) {
            element.refuse("Das Attribut \"" + name + "\" ist unbekannt");
        }
    }
    if (element.name == "ausgabe" && !lists("anfang ende kopfzeile fusszeile", *element.find("bereich"))) {
        element.refuse("Der Bereich \"" + *element.find("bereich") + "\" ist unbekannt");
    }
}

void checkGrammar(const XmlElement& element, std::string_view allowedNames) {
    if (!lists(allowedNames, element.name)) {
        element.refuse("Das Element ist hier nicht erlaubt");
    }
    const Grammar& grammar = *std::ranges::find(kGrammar, element.name, &Grammar::name);
    checkAttributes(element, grammar);
    if (!element.text.empty() && (!grammar.hasText || !element.children.empty())) {
        element.refuse("Text ist hier nicht erlaubt");
    }
    for (const XmlElement& child : element.children) {
        checkGrammar(child, grammar.children);
    }
}

ElementNames readRegistrations(const XmlElement& root) {
    ElementNames names;
    for (const XmlElement* entry : root.select("registrierklasse")) {
        checkGrammar(*entry, "registrierklasse");
        const std::string& className = *entry->find("klassenname");
        const std::string& elementName = *entry->find("elementname");
        const auto* drawingClass = std::ranges::find(kDrawingClasses, className, &DrawingClass::name);
        if (drawingClass == std::end(kDrawingClasses)) {
            entry->refuse("Die Zeichenklasse \"" + className + "\" ist unbekannt");
        }
        if (!names.emplace(elementName, drawingClass->standardElement).second) {
            entry->refuse("Der Name \"" + elementName + "\" ist schon vergeben");
        }
    }
    return names;
}

/// Gives the drawing elements below `parent` their standard names. `isDrawing` says that it is one itself.
void resolveDrawingElements(XmlElement& parent, bool isDrawing, const ElementNames& names) {
    const bool holdsDrawing = isDrawing || parent.name == "vorlage" || parent.name == "bedingung";
    for (XmlElement& child : parent.children) {
        if (holdsDrawing) {
            const auto found = names.find(child.name);
            if (found == names.end()) {
                child.refuse("Das Element ist nicht registriert");
            }
            child.name = found->second;
        }
        resolveDrawingElements(child, holdsDrawing, names);
    }
}

}  // namespace

PrintTemplate::PrintTemplate(std::string_view text) : root_(parseXml(text)) {
    if (const ElementNames names = readRegistrations(root_); !names.empty()) {
        resolveDrawingElements(root_, /*isDrawing=*/false, names);
    }
    checkGrammar(root_, "veskprint");
    for (const XmlElement* section : root_.select("formatvorlagen")) {
        for (const XmlElement& vorlage : section->children) {
            if (!vorlagen_.emplace(vorlage.get("name"), &vorlage).second) {
                vorlage.refuse("Der Name \"" + *vorlage.find("name") + "\" ist schon vergeben");
            }
        }
    }
    checkReferences(root_);
}

std::vector<const XmlElement*> PrintTemplate::select(std::string_view section, std::string_view name) const {
    std::vector<const XmlElement*> selected;
    for (const XmlElement* parent : root_.select(section)) {
        const std::vector<const XmlElement*> children = parent->select(name);
        selected.insert(selected.end(), children.begin(), children.end());
    }
    return selected;
}

const XmlElement& PrintTemplate::getVorlage(std::string_view name, const XmlElement& user) const {
    const auto found = vorlagen_.find(name);
    if (found == vorlagen_.end()) {
        user.refuse("Die Vorlage \"" + std::string(name) + "\" ist unbekannt");
    }
    return *found->second;
}

// A misspelt name should not wait for the one return that fills the field.
void PrintTemplate::checkReferences(const XmlElement& element) const {
    for (const char* attribute : {"vorlage", "ueberschrift", "abschluss"}) {
        const std::string* name = element.find(attribute);
        if (name != nullptr && element.name != "bedingung" && !util::contains(*name, "${")) {
            getVorlage(*name, element);
        }
    }
    for (const XmlElement& child : element.children) {
        checkReferences(child);
    }
}

print2::EntryMap readVariables(const XmlElement& element) {
    print2::EntryMap variables;
    for (const XmlElement* variable : element.select("variable")) {
        variables[*variable->find("name")] = variable->get("wert");
    }
    return variables;
}

}  // namespace vesk::host::print
