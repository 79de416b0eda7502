#pragma once

#include <vector>

#include "host/Results.h"
#include "host/api/IResultCollector.h"

namespace vesk::host {

/// Appends what a plugin reports to a list, which must outlive it.
class ResultCollector final : public iface::IResultCollector {
public:
    explicit ResultCollector(std::vector<Finding>& findings) : findings_(findings) {}

    std::unique_ptr<iface::IResultEntry> createEntry() override;
    void addError(const std::string& ticket, int number, const std::string& text) override;
    void addCompleteError(const iface::ResultValues& values) override;
    void addErrorEntry(const iface::IResultEntry& entry) override;
    void addHintEntry(const iface::IResultEntry& entry) override;

private:
    std::vector<Finding>& findings_;
};

}  // namespace vesk::host
