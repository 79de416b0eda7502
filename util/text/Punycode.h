#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Converts domain names between UTF-8 and their ASCII form (Punycode, RFC 3492). Characters above U+FFFF are not
/// supported. Any thread may call.
namespace vesk::util::utf8str {

/// A text that is not Punycode, or a number that leaves its range during a conversion.
class PunycodeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The encoding without an "xn--" prefix. An undecodable byte counts as U+FFFF. Throws PunycodeException.
std::string punycodeEncode(std::string_view text);

/// Takes the encoding without its prefix. Throws PunycodeException, also for a surrogate or a code point above U+FFFF.
std::string punycodeDecode(std::string_view encoded);

/// An ASCII label stays as it is; any other is put into lower case, encoded and prefixed with "xn--".
std::string encodeLabel(std::string_view label);

/// Decodes a label that begins with "xn--" in lower case; any other stays as it is.
std::string decodeLabel(std::string_view label);

/// Converts each label of the domain, which is what follows the last "@", or else the whole address.
std::string transformEmailAddress(std::string_view address,
                                  const std::function<std::string(std::string_view)>& convertLabel);

/// False, with the unchanged address in `result`, if a label cannot be decoded or the outcome is not valid UTF-8.
bool decodeEmailAddress(std::string_view address, std::string& result);

/// False, with an empty `result`, if the address is not valid UTF-8 or a label cannot be encoded.
bool encodeEmailAddress(std::string_view address, std::string& result);

}  // namespace vesk::util::utf8str
