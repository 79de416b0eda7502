#include "host/print/Painter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/print/DrawingElements.h"
#include "host/print/PluginClasses.h"

namespace vesk::host::print {

void Painter::call(std::string_view name, const XmlElement& user, std::size_t depth, Document& document) {
    if (depth > kMaxDepth) {
        user.refuse("Die Aufrufe der Vorlage \"" + std::string(name) + "\" sind zu tief verschachtelt");
    }
    const XmlElement& vorlage = template_.getVorlage(name, user);
    if (vorlage.name == "vorlage") {
        drawChildren(vorlage, depth, document);
        return;
    }
    const auto alternative =
        std::ranges::find_if(vorlage.children, [this](const XmlElement& bedingung) { return isTrue(bedingung); });
    if (alternative != vorlage.children.end()) {
        drawChildren(*alternative, depth, document);
    }
}

void Painter::drawChildren(const XmlElement& parent, std::size_t depth, Document& document) {
    state_.countSteps(parent.children.size());
    for (const XmlElement& element : parent.children) {
        if (element.name == "zeile") {
            document.body.emplace_back(makeRow(element, state_));
        } else if (element.name == "linie") {
            document.body.emplace_back(makeRule(element, state_));
        } else if (element.name == "abstand") {
            document.body.emplace_back(makeGap(element, state_));
        } else if (element.name == "aufruf") {
            call(state_.expand(element.get("vorlage"), element), element, depth + 1, document);
        } else if (element.name == "wasserzeichen") {
            document.watermark = state_.expand(element.text, element);
        } else {
            document.title = state_.expand(element.text, element);
        }
    }
}

bool Painter::isTrue(const XmlElement& bedingung) {
    state_.countSteps(1);
    const std::string_view name = bedingung.get("auswerten");
    if (name == "immer") {
        return true;
    }
    if (name == "gefuellt" || name == "gleich") {
        if (bedingung.find("variable") == nullptr) {
            bedingung.refuse("Das Attribut \"variable\" fehlt");
        }
        const std::string value = state_.get(bedingung.get("variable"));
        return name == "gleich" ? value == bedingung.get("wert") : !value.empty();
    }
    auto& condition = conditions_[&bedingung];
    if (!condition) {
        condition = createPluginObject<print2::FormatConditionalAssignmentPredicate>(factory_, bedingung, "auswerten");
        print2::EntryMap parameters = bedingung.attributes;
        parameters.erase("auswerten");
        condition->setParameters(std::move(parameters));
    }
    return condition->evaluate(state_);
}

}  // namespace vesk::host::print
