#include "host/objects/ResultCollector.h"

#include "host/objects/ResultEntry.h"

namespace vesk::host {

std::unique_ptr<iface::IResultEntry> ResultCollector::createEntry() {
    return std::make_unique<ResultEntry>();
}

void ResultCollector::addError(const std::string& ticket, int number, const std::string& text) {
    addCompleteError({.nutzdatenTicket = ticket, .id = std::to_string(number), .message = text});
}

void ResultCollector::addCompleteError(const iface::ResultValues& values) {
    findings_.push_back({Severity::Error, values});
}

void ResultCollector::addErrorEntry(const iface::IResultEntry& entry) {
    addCompleteError(static_cast<const ResultEntry&>(entry).getValues());
}

void ResultCollector::addHintEntry(const iface::IResultEntry& entry) {
    findings_.push_back({Severity::Hint, static_cast<const ResultEntry&>(entry).getValues()});
}

}  // namespace vesk::host
