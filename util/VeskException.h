#pragma once

#include <exception>
#include <string>

namespace vesk::exception {

/// A failure with a host result code and a German message. Without a code it is VESK_GLOBAL_UNKNOWN.
class VeskException : public std::exception {
public:
    explicit VeskException(std::string message);
    VeskException(int code, std::string message);

    /// A null `message` counts as empty.
    explicit VeskException(const char* message);
    VeskException(int code, const char* message);

    int getCode() const noexcept { return code_; }
    const std::string& getMessage() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int code_;
    std::string message_;
};

}  // namespace vesk::exception
