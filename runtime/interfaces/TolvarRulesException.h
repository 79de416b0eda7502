#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tolvarrules_54_0 {

/// The base of the runtime's own exceptions. Besides its message it can name the data kind that it arose in.
class TolvarRulesException : public std::runtime_error {
public:
    explicit TolvarRulesException(const std::string& message, std::string anwendung = {}, std::string appVersion = {},
                                  std::string datenart = {})
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          appVersion_(std::move(appVersion)),
          datenart_(std::move(datenart)) {}

    virtual std::string getMessage() const { return what(); }
    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

/// A payload could not be parsed.
class XMLException : public TolvarRulesException {
public:
    using TolvarRulesException::TolvarRulesException;
};

}  // namespace tolvarrules_54_0
