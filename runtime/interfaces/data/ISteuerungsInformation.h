#pragma once

#include <string>

namespace tolvarrules_54_0 {

/// What the payload reader learns about a payload besides its values. All texts are empty at first.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    /// The "art" attribute of the root element.
    virtual std::string getArt() const = 0;
    /// The "version" attribute of the root element.
    virtual std::string getVersion() const = 0;
    virtual void setArt(const std::string& art) = 0;
    virtual void setVersion(const std::string& version) = 0;
    /// The version of the root group "Anhaenge".
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace tolvarrules_54_0
