#pragma once

#include <string>

#include "runtime/interfaces/data/IXMLWriter.h"
#include "runtime/interfaces/meta/IMetaEntity.h"
#include "runtime/qxml/ModelOrder.h"

namespace tolvarrules_54_0 {

/// Writes the values of a block as payload XML, the inverse of `QXMLReader`: the main element, then the attachments
/// element "Anhaenge" if the data hold one. The text has no XML declaration and no white space between elements.
///
/// Within a group the fields come before the groups, each in model order, and repetitions by index. Transient fields
/// and values stored under a container's path are left out. Any number of threads may write at once.
class QXMLWriter : public IXMLWriter {
public:
    /// `model` must hold all its fields already and outlive the writer. Throws `std::invalid_argument` when it is not
    /// a "W29DV" model.
    explicit QXMLWriter(const IMetaDatenartVZApp& model);

    /// Throws `std::invalid_argument` for additional data, a Vorsatz, a field that the model lacks, an identifier
    /// without indices, and a gap in the numbers of an element's repetitions.
    std::string write(const IDaten& daten, const ZusatzDaten& zusatzDaten, const IMunoDaten* munoDaten,
                      const XMLWriterParameter& parameter) const override;

private:
    const IMetaDatenartVZApp& model_;
    ModelOrder order_;
};

}  // namespace tolvarrules_54_0
