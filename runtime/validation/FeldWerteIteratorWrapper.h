#pragma once

#include <memory>
#include <string>

#include "runtime/interfaces/data/IDaten.h"
#include "runtime/interfaces/data/ILogger.h"

namespace tolvarrules_54_0 {

/// Walks the delivered occurrences for the formal check and traces each step. Used on the checking thread only.
class FeldWerteIteratorWrapper {
public:
    /// `logger` may be null; otherwise it must outlive the wrapper.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    /// Whether there is a current occurrence.
    bool isValid() const { return iterator_->hasNext(); }
    /// The current occurrence, owned by the data. Throws `std::runtime_error` when there is none.
    const IIdentifier* current() const;
    /// The value of the current occurrence. Throws `std::runtime_error` when there is none.
    std::string wert() const;
    void next();

private:
    /// Logs and throws `std::runtime_error` when there is no current occurrence.
    void requireValid() const;
    bool traces() const { return logger_ != nullptr && logger_->isTraceEnabled(); }

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace tolvarrules_54_0
