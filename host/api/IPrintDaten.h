#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/IPrintIdentifier.h"
#include "host/api/Visibility.h"

namespace vesk::plugin2::iface {

class IDefdatenHost;
class INutzdatenblock;
class IProcessingParameters;

/// One block as the renderer and the plugin's print classes read it: its values, the meta data of its fields and its
/// place in the print job. Implemented and owned by the plugin; valid during one `IPrintService::createPdf` call and
/// used on its thread only.
///
/// An identifier may come from the iterators or be the host's own. The meta data of a field that the plugin does not
/// know are empty.
class VESK_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Empty when the occurrence has no value.
    virtual std::string getWert(const IPrintIdentifier& feld) const = 0;
    /// An iterator over all values.
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    /// Where the occurrence lies in the envelope.
    virtual std::string getXPath(const IPrintIdentifier& feld) const = 0;

    /// The occurrence's Kennzahl on the paper form; empty when it has none.
    virtual std::string getKennzahl(const IPrintIdentifier& feld) const = 0;
    /// The kind of the field's format, such as "Zahl" or "Enumeration".
    virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
    /// The Sachbereich that the Kennzahl belongs to; empty when it has none.
    virtual std::string getSachbereich(const IPrintIdentifier& feld) const = 0;
    /// The screen text of an enumeration's value; `wert` itself when there is none.
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
    /// The field's special-print instruction.
    virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
    /// The field's format text, such as a date pattern; empty when it has none.
    virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;
    /// The number of decimal places; -1 for a field without, 0 for an unknown field.
    virtual std::int32_t getNachkommastellen(const IPrintIdentifier& feld) const = 0;
    /// The receipt reference of the occurrence; empty when it has none.
    virtual std::string getReferenzId(const IPrintIdentifier& feld) const = 0;

    /// Reserved; a plugin answers false.
    virtual bool isReserved12() const = 0;
    /// Reserved; a plugin answers false.
    virtual bool isReserved13() const = 0;
    /// Whether identifiers have one index per path level; otherwise they have two.
    virtual bool isW29DV() const = 0;
    virtual bool hasReferenzIds() const = 0;

    virtual const IProcessingParameters& getProcessingParameters() const = 0;
    /// What the `print` call was given; may be null.
    virtual const IDefdatenHost* getDefdaten() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;

    /// Sets `iterator` to run from the first occurrence of a path to the end of the block. False when the block
    /// lacks that occurrence; `iterator` then stays as it is.
    virtual bool createIteratorAt(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    /// Whether the block holds the first occurrence of a path, be it with an empty value.
    virtual bool hasWert(const std::string& pfad) const = 0;
    /// The path of the field with this name. False when there is none; `pfad` then stays as it is.
    virtual bool findPfadName(const std::string& feldname, std::string& pfad) const = 0;

    /// The block's position from 0 among those printed.
    virtual std::int32_t getBlockIndex() const = 0;
    virtual std::int32_t getBlockAnzahl() const = 0;
    /// The path to write the PDF to, with '\' between directories; its bare name when the host takes other output.
    virtual std::string getOutputName() const = 0;

    /// While set, `getKennzahl` and `getSachbereich` answer the empty text.
    virtual void setSbKzUnterdrueckt(bool unterdrueckt) = 0;
    /// The value of the first occurrence of the field with this name. Throws `print2::AbortPrintException` when the
    /// name is unknown or not unique.
    virtual std::string getWertZuFeldname(const std::string& feldname) const = 0;
};

}  // namespace vesk::plugin2::iface
