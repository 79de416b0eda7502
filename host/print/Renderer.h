#pragma once

#include <string_view>
#include <vector>

#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/ObjectFactory.h"
#include "host/api/print/VariableNames.h"
#include "host/print/BlockDataSet.h"
#include "host/print/Painter.h"
#include "host/print/PrintTemplate.h"
#include "host/print/RenderState.h"
#include "host/print/RunningDataWalk.h"
#include "host/print/page/Document.h"

namespace vesk::host::print {

/// One print of one block, in the order of docs/print-template.md. Its arguments must outlive it.
class Renderer {
public:
    Renderer(const PrintTemplate& printTemplate, const print2::ObjectFactory& factory, iface::IPrintDaten& daten,
             print2::PrintMode mode);

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// To be called once. The document's header and footer call back into this object. They and this operation throw
    /// `print2::PrintException`, and whatever the plugin's classes throw.
    Document render();

private:
    using Fixation = print2::BaseIntrusivePtr<print2::FormatFixationExternalClass>;

    void setGlobalVariables();
    std::vector<Fixation> runFixations();
    Attendants createAttendants() const;
    void drawAusgaben(std::string_view bereich, Document& document);
    PageMargin makePageMargin(std::string_view bereich);

    const PrintTemplate& template_;
    const print2::ObjectFactory& factory_;
    print2::PrintMode mode_;
    print2::BaseIntrusivePtr<BlockDataSet> dataSet_;
    RenderState state_;
    Painter painter_;
};

}  // namespace vesk::host::print
