#pragma once

#include "host/print/RenderState.h"
#include "host/print/XmlElement.h"
#include "host/print/page/Document.h"

// The template's drawing elements as the page takes them, with the present values of the variables. An attribute with
// a value that it cannot have is a `print2::PrintException`.
namespace vesk::host::print {

Row makeRow(const XmlElement& zeile, RenderState& state);
Rule makeRule(const XmlElement& linie, RenderState& state);
Gap makeGap(const XmlElement& abstand, RenderState& state);

}  // namespace vesk::host::print
