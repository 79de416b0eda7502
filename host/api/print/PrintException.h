#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "host/api/Visibility.h"

namespace vesk::print2 {

/// Ends the print of a block: the host logs the message, writes no PDF and answers with a result code.
class VESK_API PrintException : public std::runtime_error {
public:
    explicit PrintException(const std::string& message, std::string sourceFile = {}, int line = 0)
        : std::runtime_error(message), sourceFile_(std::move(sourceFile)), line_(line) {}

    /// Where it was thrown; empty and 0 when the thrower does not say.
    const std::string& getSourceFile() const { return sourceFile_; }
    int getLine() const { return line_; }

private:
    std::string sourceFile_;
    int line_;
};

/// Ends the print because the block's data do not give what was asked of them.
class VESK_API AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace vesk::print2
