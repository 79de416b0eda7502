/*
 * Turns a template and the data of one block into a document whose body is complete while its
 * header and footer are still callbacks. The variables in `state_` tie the steps together: the
 * globals are filled first, the fixations then add their exports, and the attendants and drawings
 * are handed the same state. The order matters, since a drawing can show only what was set before
 * it. The page margins are drawn after `render` has returned, and so find the globals as the whole
 * print left them.
 */
#include "host/print/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/api/print/PrintUtil.h"
#include "host/print/PluginClasses.h"

namespace vesk::host::print {
namespace {

using print2::SimplyTypedMap;

constexpr std::string_view kPrintVersion = "1, 0, 0, 0";
constexpr std::string_view kClientMode = "2";
constexpr std::string_view kClientKonfiguration = "swhersteller";
constexpr std::string_view kRendererKomponente = "FormatTemplateRenderer";

// The keys are views into the template's attributes, so the map must not outlive the template.
// When several components share a name, the last one replaces those before it.
std::map<std::string_view, const XmlElement*> findKomponenten(const PrintTemplate& printTemplate) {
    std::map<std::string_view, const XmlElement*> komponenten;
    for (const XmlElement* konfiguration : printTemplate.select("konfigurationen", "konfiguration")) {
        if (konfiguration->get("name") == kClientKonfiguration) {
            for (const XmlElement& komponente : konfiguration->children) {
                komponenten[komponente.get("name")] = &komponente;
            }
        }
    }
    return komponenten;
}

}  // namespace

// `state_` is built from `dataSet_` and `painter_` from `state_`, so the class must declare them
// in this order.
Renderer::Renderer(const PrintTemplate& printTemplate, const print2::ObjectFactory& factory, iface::IPrintDaten& daten,
                   print2::PrintMode mode)
    : template_(printTemplate),
      factory_(factory),
      mode_(mode),
      dataSet_(std::make_shared<BlockDataSet>(daten)),
      state_(dataSet_),
      painter_(printTemplate, factory, state_) {}

Document Renderer::render() {
    setGlobalVariables();
    const std::vector<Fixation> fixations = runFixations();
    const Attendants attendants = createAttendants();

    Document document{.header = makePageMargin("kopfzeile"), .footer = makePageMargin("fusszeile")};
    drawAusgaben("anfang", document);
    RunningDataWalk walk(*dataSet_, attendants, state_, painter_, document);
    for (const XmlElement* vordruck : template_.select("laufdaten", "vordruck")) {
        walk.printVordruck(*vordruck);
    }
    // The fixations finish after the last field but before the closing drawings, which can thus
    // show what `finish` leaves in the state.
    for (const Fixation& fixation : fixations) {
        fixation->finish(state_);
    }
    drawAusgaben("ende", document);
    return document;
}

// The host's values are set after the template's global variables, which therefore cannot replace
// them. No `Scope` is open yet, so everything lands in the global store.
void Renderer::setGlobalVariables() {
    for (const XmlElement* globals : template_.select("fixierungen", "globalevariablen")) {
        state_.set(readVariables(*globals));
    }
    state_.set("vesk.betriebsmodus", kClientMode);
    state_.set("vesk.print.veskPrintVersion", kPrintVersion);
    state_.set(print2::getVESKPRINT2_CONTEXT_PRINT_MODE(), std::to_string(static_cast<int>(mode_)));
    state_.set(print2::getContext_KEY_LETZTER_SB(), "");
    state_.set("export.meta.veranlagungszeitraum", template_.getRoot().get("tr-veranlagungszeitraum"));
}

// The exports go into the state right after each fixation, so a later one can find those of the
// earlier ones. The objects are kept because `render` still has to call `finish` on them.
std::vector<Renderer::Fixation> Renderer::runFixations() {
    std::vector<Fixation> fixations;
    for (const XmlElement* entry : template_.select("fixierungen", "fixierungsklasse")) {
        fixations.push_back(createPluginObject<print2::FormatFixationExternalClass>(factory_, *entry, "klassenname"));
        SimplyTypedMap exports;
        fixations.back()->exportVariables(state_, nullptr, SimplyTypedMap(readVariables(*entry)), exports);
        state_.set(exports.getEntries());
        // A fixation sets some of its variables directly in the globals; a default must not hide these either.
        const auto globals = state_.getVariables(print2::variable_scope_t::Global);
        for (const XmlElement* defaults : entry->select("exportvariablen")) {
            for (const auto& [name, value] : readVariables(*defaults)) {
                // If a fixation exports a=1 and the template offers the defaults a=0 and b=2, a
                // stays 1 and b becomes 2.
                if (!globals->isDefined(name)) {
                    state_.set(name, value);
                }
            }
        }
    }
    return fixations;
}

Attendants Renderer::createAttendants() const {
    auto komponenten = findKomponenten(template_);
    const auto renderer = komponenten.extract(kRendererKomponente);
    if (!renderer) {
        return {};
    }
    Attendants attendants;
    const std::string names = SimplyTypedMap(readVariables(*renderer.mapped())).getString("benutzeKomponenten");
    for (const std::string& name : print2::PrintUtil_splitStringX(names, ',')) {
        // Taking the entry out of the map makes a second mention fail like an unknown name: with
        // "A,B,A" the third is refused. The renderer's own entry is already out, so it cannot name
        // itself.
        const auto komponente = komponenten.extract(name);
        if (!komponente) {
            renderer.mapped()->refuse("Die Komponente \"" + name + "\" ist unbekannt oder mehrfach genannt");
        }
        auto attendant = createPluginObject<print2::IteratorAttendant>(factory_, *komponente.mapped(), "klassenname");
        attendant->setName(name);
        // Numbers start at 0, as the attendant is not in the list yet: "A,B" gives A 0 and B 1.
        attendant->setNumber(static_cast<int>(attendants.size()));
        attendant->setProperties(SimplyTypedMap(readVariables(*komponente.mapped())));
        attendant->configure();
        attendants.push_back(std::move(attendant));
    }
    return attendants;
}

// Every entry costs a step, drawn or not, because the page margins go through the whole list again
// for each page.
void Renderer::drawAusgaben(std::string_view bereich, Document& document) {
    for (const XmlElement* ausgabe : template_.select("fixierungen", "ausgabe")) {
        state_.countSteps(1);
        if (ausgabe->get("bereich") == bereich) {
            painter_.draw(ausgabe->get("vorlage"), *ausgabe, document);
        }
    }
}

// `bereich` is captured as a view, so it must refer to text that outlives the document, as the
// literals in `render` do. The scope takes the page numbers away again after each call. If
// pagination finds 3 pages in its first pass and 3 again in its second, the header is drawn 6
// times, and each time counts towards the limit of steps.
PageMargin Renderer::makePageMargin(std::string_view bereich) {
    return [this, bereich](int page, int pageCount) {
        const RenderState::Scope scope(state_, RenderState::Scope::Kind::Block);
        state_.set("seite.nummer", std::to_string(page));
        state_.set("seite.anzahl", std::to_string(pageCount));
        Document margin;
        drawAusgaben(bereich, margin);
        // Without the move, returning a member of a local object would copy it.
        return std::move(margin.body);
    };
}

}  // namespace vesk::host::print
