#pragma once

#include <map>
#include <string_view>

#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/ObjectFactory.h"
#include "host/print/PrintTemplate.h"
#include "host/print/RenderState.h"
#include "host/print/page/Document.h"

namespace vesk::host::print {

/// Draws Vorlagen with the present values of the variables. It serves one print; its arguments must outlive it.
class Painter {
public:
    Painter(const PrintTemplate& printTemplate, const print2::ObjectFactory& factory, RenderState& state)
        : template_(printTemplate), factory_(factory), state_(state) {}

    /// Adds the Vorlage that `user` calls by this name to the document. Throws `print2::PrintException`.
    void draw(std::string_view name, const XmlElement& user, Document& document) { call(name, user, 1, document); }

private:
    void call(std::string_view name, const XmlElement& user, std::size_t depth, Document& document);
    void drawChildren(const XmlElement& parent, std::size_t depth, Document& document);
    bool isTrue(const XmlElement& bedingung);

    const PrintTemplate& template_;
    const print2::ObjectFactory& factory_;
    RenderState& state_;
    std::map<const XmlElement*, print2::BaseIntrusivePtr<print2::FormatConditionalAssignmentPredicate>> conditions_;
};

}  // namespace vesk::host::print
