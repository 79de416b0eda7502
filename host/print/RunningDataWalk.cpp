/*
 * Walks down the template's tree and draws just those parts for which the data set has filled
 * fields. Blocks nest, so `printContent`, `printBlocks` and `printBlock` call each other, while
 * `containers_` holds the container occurrences around the current place and narrows every search
 * for fields. Each level opens a scope, sets its variables, tells the attendants and only then
 * draws, so that a drawing can use what the attendants have set.
 */
#include "host/print/RunningDataWalk.h"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "host/api/print/VariableNames.h"

namespace vesk::host::print {
namespace {

using Scope = RenderState::Scope;

// An attribute that is present but empty still counts as the element's own. The result points into
// the template or is null.
const std::string* chooseVorlage(const XmlElement& element, const std::string* inherited) {
    const std::string* own = element.find("vorlage");
    return own != nullptr ? own : inherited;
}

}  // namespace

void RunningDataWalk::printVordruck(const XmlElement& vordruck) {
    if (!isFilled(vordruck)) {
        return;
    }
    const Scope scope(state_, Scope::Kind::Block);
    setLocalVariables(vordruck);
    const print2::FormatTemplateInstance instance(*vordruck.find("name"));
    // Counted after the check above, so forms without data leave no gap: if the second of three is
    // empty, the others get 1 and 2.
    ++vordruckCount_;
    for (const auto& attendant : attendants_) {
        attendant->startVordruck(state_, instance, vordruckCount_);
    }
    printContent(vordruck, nullptr);
}

// A block without an id is printed once, one with an id once per occurrence of its container, and
// not at all if there is none.
void RunningDataWalk::printBlocks(const XmlElement& block, const std::string* fieldVorlage) {
    const std::string* container = block.find("id");
    if (container == nullptr) {
        printBlock(block, fieldVorlage, nullptr);
        return;
    }
    for (const ContainerOccurrence& occurrence : dataSet_.getContainerOccurrences(*container)) {
        // Must be in place before `printBlock`, whose check for filled fields has to see only this
        // occurrence.
        containers_.push_back(occurrence);
        printBlock(block, fieldVorlage, &occurrence);
        containers_.pop_back();
    }
}

void RunningDataWalk::printBlock(const XmlElement& block, const std::string* fieldVorlage,
                                 const ContainerOccurrence* occurrence) {
    // Asked again although the parent was filled: the parent's check did not know this block's
    // container, so single occurrences may still turn out empty.
    if (!isFilled(block)) {
        return;
    }
    const Scope scope(state_, Scope::Kind::Block);
    setLocalVariables(block);
    for (const auto& attendant : attendants_) {
        attendant->startBlock(state_);
        if (occurrence != nullptr) {
            if (occurrence->usb >= 0) {
                attendant->startUntersachbereich(state_, occurrence->usb);
            }
            attendant->startMziBereich(state_, occurrence->indices.back());
        }
    }
    printContent(block, fieldVorlage);
}

void RunningDataWalk::printContent(const XmlElement& group, const std::string* fieldVorlage) {
    // The heading holds the titles of the columns, which a page on which the content goes on needs as well.
    const std::size_t section = printHeading(group);
    for (const XmlElement& child : group.children) {
        if (child.name == "block") {
            // The nearest Vorlage wins. If the Vordruck names A and a block in it names B, the
            // block's fields use B unless they name their own, and fields directly in the Vordruck
            // use A.
            printBlocks(child, chooseVorlage(group, fieldVorlage));
        } else if (child.name == "feld") {
            printFields(child, chooseVorlage(group, fieldVorlage));
        }
    }
    if (const std::string* abschluss = group.find("abschluss")) {
        painter_.draw(*abschluss, group, document_);
    }
    // Set after the closing drawing, which thus belongs to the section too. The section is reached
    // by its index because nested headings add to the vector and may move its elements.
    if (section != kNoSection) {
        document_.sections[section].end = document_.body.size();
    }
}

void RunningDataWalk::printFields(const XmlElement& feld, const std::string* fieldVorlage) {
    const std::string* vorlage = chooseVorlage(feld, fieldVorlage);
    // Checked before the occurrences are looked up, so the mistake shows even when this field is
    // empty.
    if (vorlage == nullptr) {
        feld.refuse("Das Feld hat keine Vorlage");
    }
    for (const iface::IPrintIdentifier* occurrence : getOccurrences(feld)) {
        const Scope scope(state_, Scope::Kind::Field);
        setLocalVariables(feld);
        const auto field = dataSet_.makeDataField(*occurrence);
        for (const auto& attendant : attendants_) {
            attendant->processDataField(state_, field);
        }
        painter_.draw(*vorlage, feld, document_);
        // Updated after drawing, so the Vorlage still sees the value of the field before and can
        // tell when it changes. It is written to the global store directly, since `set` would put
        // it into the scope that ends here.
        if (field->hasSachbereich()) {
            state_.getVariables(print2::variable_scope_t::Global)
                ->setStringVariable(print2::getContext_KEY_LETZTER_SB(), field->getSachbereich());
        }
    }
}

std::size_t RunningDataWalk::printHeading(const XmlElement& group) {
    const std::string* ueberschrift = group.find("ueberschrift");
    if (ueberschrift == nullptr) {
        return kNoSection;
    }
    const std::size_t start = document_.body.size();
    painter_.draw(*ueberschrift, group, document_);
    for (std::size_t i = start; i < document_.body.size(); ++i) {
        if (Row* row = std::get_if<Row>(&document_.body[i])) {
            row->keepWithNext = true;
        }
    }
    // A heading that drew nothing leaves nothing to repeat.
    if (start == document_.body.size()) {
        return kNoSection;
    }
    const auto heading = document_.body.begin() + static_cast<std::ptrdiff_t>(start);
    // With 4 elements in the body and a heading of 2, the section begins at 6 and keeps copies of
    // elements 4 and 5. The section does not cover its own heading. Being added before any nested
    // section, it keeps the list ordered by `begin`.
    document_.sections.push_back({.begin = document_.body.size(), .heading = Elements(heading, document_.body.end())});
    return document_.sections.size() - 1;
}

void RunningDataWalk::setLocalVariables(const XmlElement& element) {
    // Each attendant is about to be called.
    state_.countSteps(element.children.size() + attendants_.size());
    const std::string text = collapseWhiteSpace(element.get("text"));
    if (element.name == "feld") {
        state_.set("feld.text", text);
        state_.set("feld.zeilennummer", element.get("zeilennummer"));
    } else {
        state_.set("block.text", text);
    }
    // Set last, so variables from the template replace the texts above if they have the same name.
    state_.set(readVariables(element));
}

// Looks at the containers open now, not at those that nested blocks will open. An element that is
// no field and has no children is not filled.
bool RunningDataWalk::isFilled(const XmlElement& element) {
    state_.countSteps(1);
    if (element.name == "feld") {
        return !getOccurrences(element).empty();
    }
    return std::ranges::any_of(element.children, [this](const XmlElement& child) { return isFilled(child); });
}

std::vector<const iface::IPrintIdentifier*> RunningDataWalk::getOccurrences(const XmlElement& feld) {
    std::vector<const iface::IPrintIdentifier*> occurrences;
    for (const iface::IPrintIdentifier* occurrence : dataSet_.getOccurrences(feld.get("id"))) {
        state_.countSteps(1);
        const auto excludes = [&](const ContainerOccurrence& container) { return container.excludes(*occurrence); };
        // Every open container has a say, not just the innermost. Outside all containers nothing
        // is excluded.
        if (std::ranges::none_of(containers_, excludes)) {
            occurrences.push_back(occurrence);
        }
    }
    return occurrences;
}

}  // namespace vesk::host::print
