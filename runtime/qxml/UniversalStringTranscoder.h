#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/TransService.hpp>

namespace tolvarrules_54_0 {

/// Converts between the UTF-16 of Xerces and UTF-8; text that cannot be converted throws the exception of Xerces.
/// Used by one thread at a time, and destroyed before Xerces terminates.
class UniversalStringTranscoder {
public:
    /// Throws `std::runtime_error` when Xerces supplies no transcoder.
    UniversalStringTranscoder();

    /// A null text gives "".
    std::string toUtf8(const XMLCh* text);
    std::string toUtf8(std::u16string_view text);
    /// The result ends before the first zero character.
    std::u16string fromUtf8(std::string_view text);

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
    /// Room for the longest possible result, so that the returned text takes only what it needs.
    std::vector<XMLByte> scratch_;
};

}  // namespace tolvarrules_54_0
