#pragma once

#include <string>
#include <string_view>

#include "comp/veskqov2/print/formatters/FieldContext.h"
#include "host/api/print/BaseObject.h"

namespace vesk::print2::businesslogic::formatter {

/// Turns the value of a field into what is printed. Formatters have no state; any thread may call.
class Formatter : public BaseObject {
public:
    /// The print text. Unless it is null, `kennzahlText` receives the form that stands beside the field's Kennzahl.
    virtual std::string format(const FieldContext& context, std::string* kennzahlText) const = 0;

protected:
    static void setKennzahlText(std::string* kennzahlText, std::string_view text) {
        if (kennzahlText != nullptr) {
            *kennzahlText = text;
        }
    }
};

/// Both texts are the value as it is.
class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlText) const override {
        setKennzahlText(kennzahlText, context.dataField.getWert());
        return context.dataField.getWert();
    }
};

class StringFormatter : public DefaultFormatter {};

}  // namespace vesk::print2::businesslogic::formatter
