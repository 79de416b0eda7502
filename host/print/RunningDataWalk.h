#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "host/api/print/IteratorAttendant.h"
#include "host/print/BlockDataSet.h"
#include "host/print/Painter.h"
#include "host/print/RenderState.h"

namespace vesk::host::print {

using Attendants = std::vector<print2::BaseIntrusivePtr<print2::IteratorAttendant>>;

/// Goes through the template's "laufdaten" and adds the block's filled fields to a document. It serves one print; its
/// arguments must outlive it.
class RunningDataWalk {
public:
    RunningDataWalk(const BlockDataSet& dataSet, const Attendants& attendants, RenderState& state, Painter& painter,
                    Document& document)
        : dataSet_(dataSet), attendants_(attendants), state_(state), painter_(painter), document_(document) {}

    /// Throws `print2::PrintException`.
    void printVordruck(const XmlElement& vordruck);

private:
    static constexpr std::size_t kNoSection = std::numeric_limits<std::size_t>::max();

    // `fieldVorlage` draws the fields that name no Vorlage of their own; it may be null.
    void printBlocks(const XmlElement& block, const std::string* fieldVorlage);
    void printBlock(const XmlElement& block, const std::string* fieldVorlage, const ContainerOccurrence* occurrence);
    void printContent(const XmlElement& group, const std::string* fieldVorlage);
    void printFields(const XmlElement& feld, const std::string* fieldVorlage);
    /// Answers the index of the section that it opens in the document, or `kNoSection` when the group has no heading.
    std::size_t printHeading(const XmlElement& group);

    void setLocalVariables(const XmlElement& element);
    bool isFilled(const XmlElement& element);
    /// The filled occurrences of a field within the containers that are being printed.
    std::vector<const iface::IPrintIdentifier*> getOccurrences(const XmlElement& feld);

    const BlockDataSet& dataSet_;
    const Attendants& attendants_;
    RenderState& state_;
    Painter& painter_;
    Document& document_;
    /// From the outermost in.
    std::vector<ContainerOccurrence> containers_;
    int vordruckCount_ = 0;
};

}  // namespace vesk::host::print
