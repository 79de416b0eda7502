#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/api/print/BaseObject.h"
#include "host/api/print/DataItem.h"

namespace vesk::print2 {

/// One occurrence of a field with its value and what is needed to format it. Made by the host; it never changes.
class VESK_API DataField : public BaseObject {
public:
    /// Each member is described at its getter.
    struct Content {
        std::string kennung = {};
        std::string wert = {};
        std::string feldformat = {};
        std::string format = {};
        std::int32_t nachkommastellen = -1;
        std::string vordefinierterTyp = {};
        std::string kennzahl = {};
        std::string sachbereich = {};
        bool munoMarkierung = false;
    };

    explicit DataField(Content content) : content_(std::move(content)) {}

    /// The field's path.
    const std::string& getKennung() const { return content_.kennung; }
    /// The value as the block holds it.
    const std::string& getWert() const { return content_.wert; }

    /// The name that selects the formatter, such as "Zahl", "Datum" or "IBAN".
    const std::string& getFeldformat() const { return content_.feldformat; }
    /// The pattern of a number ("ha/a/m", "JJJJ") or of a date ("TT.MM.", "JJJJMMTT"); may be empty.
    const std::string& getFormat() const { return content_.format; }
    /// -1 for a field without decimal places.
    std::int32_t getNachkommastellen() const { return content_.nachkommastellen; }
    /// The name of the field's predefined type, such as "Steuernummer"; empty for other fields.
    const std::string& getVordefinierterTyp() const { return content_.vordefinierterTyp; }

    bool hasKennzahl() const { return !content_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return content_.kennzahl; }
    bool hasSachbereich() const { return !content_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return content_.sachbereich; }
    /// Whether the occurrence has a receipt reference.
    bool hasMunoMarkierung() const { return content_.munoMarkierung; }

private:
    Content content_;
};

/// A field that comes from a block's data and so has a data item.
class VESK_API DataItemDataField : public DataField {
public:
    DataItemDataField(Content content, BaseIntrusivePtr<const AbstractDataItem> item)
        : DataField(std::move(content)), item_(std::move(item)) {}

    /// May be null.
    const BaseIntrusivePtr<const AbstractDataItem>& getDataItem() const { return item_; }

private:
    BaseIntrusivePtr<const AbstractDataItem> item_;
};

}  // namespace vesk::print2
