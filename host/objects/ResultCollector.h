#pragma once

#include <cstddef>

#include "host/Results.h"
#include "host/api/IResultCollector.h"

namespace vesk::host {

/// Appends what a plugin reports to a report, which must outlive it. Once the findings fill 32 MB plus 16 times the
/// envelope's size, further ones are only counted.
class ResultCollector final : public iface::IResultCollector {
public:
    ResultCollector(CheckReport& report, std::size_t envelopeBytes);

    std::unique_ptr<iface::IResultEntry> createEntry() override;
    void addError(const std::string& ticket, int number, const std::string& text) override;
    void addCompleteError(const iface::ResultValues& values) override;
    void addErrorEntry(const iface::IResultEntry& entry) override;
    void addHintEntry(const iface::IResultEntry& entry) override;

private:
    void add(Severity severity, const iface::ResultValues& values);

    CheckReport& report_;
    std::size_t bytesLeft_;
};

}  // namespace vesk::host
