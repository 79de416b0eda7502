#include "host/objects/ResultCollector.h"

#include "host/objects/ResultEntry.h"

namespace vesk::host {
namespace {

// A finding takes about a kilobyte and can be provoked with a few bytes. This is room for some 30,000, and for a dozen
// more in every typical block.
constexpr std::size_t kBaseBytes = 32'000'000;
constexpr std::size_t kBytesPerEnvelopeByte = 16;

}  // namespace

ResultCollector::ResultCollector(CheckReport& report, std::size_t envelopeBytes)
    : report_(report), bytesLeft_(kBaseBytes + kBytesPerEnvelopeByte * envelopeBytes) {}

std::unique_ptr<iface::IResultEntry> ResultCollector::createEntry() {
    return std::make_unique<ResultEntry>();
}

void ResultCollector::addError(const std::string& ticket, int number, const std::string& text) {
    addCompleteError({.nutzdatenTicket = ticket, .id = std::to_string(number), .message = text});
}

void ResultCollector::addCompleteError(const iface::ResultValues& values) {
    add(Severity::Error, values);
}

void ResultCollector::addErrorEntry(const iface::IResultEntry& entry) {
    addCompleteError(static_cast<const ResultEntry&>(entry).getValues());
}

void ResultCollector::addHintEntry(const iface::IResultEntry& entry) {
    add(Severity::Hint, static_cast<const ResultEntry&>(entry).getValues());
}

void ResultCollector::add(Severity severity, const iface::ResultValues& values) {
    const std::size_t bytes = sizeof(Finding) + values.nutzdatenTicket.size() + values.feldPfad.size() +
                              values.regelName.size() + values.message.size();
    if (bytes > bytesLeft_ || report_.omittedFindings > 0) {
        ++report_.omittedFindings;
        return;
    }
    bytesLeft_ -= bytes;
    report_.findings.push_back({severity, values});
}

}  // namespace vesk::host
