#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers written as German texts: one optional sign, digits and a decimal comma, with white space allowed around
/// the text and behind the sign. Any thread may call, and no function reports an error.
namespace vesk::util {

bool isInteger(std::string_view text);
/// Digits with at most one comma. A sign or a comma alone passes too; a blank text does not.
bool isDecimalNumberText(std::string_view text);
/// A decimal number text with exactly two digits behind its comma.
bool hasTwoDecimalPlaces(std::string_view text);

/// The text without its sign and the white space around it.
std::string stripSign(std::string_view text);
/// As `stripSign`, but "0" in place of the empty text.
std::string unsignedPart(std::string_view text);

/// Drops white space and '+', and puts a '0' before anything that begins with no digit: " +,5" gives "0,5".
/// A blank text gives the empty text.
std::string normalizeNumberText(std::string_view text);
/// `unsignedPart`, behind a '-' if the text has one.
std::string normalizeInteger(std::string_view text);
/// As `normalizeInteger`, without needless leading zeros: "-007" gives "-7", "00,5" gives "0,5", ",5" stays.
std::string normalizeDecimal(std::string_view text);

/// `unsignedPart`, filled to `width` with leading zeros.
std::string padUnsigned(std::string_view text, std::size_t width);
/// `padUnsigned`, behind a '-' if the text has one; the sign does not count towards the width.
std::string padSignedNumber(std::string_view text, std::size_t width);
/// Groups the part before the last comma in threes with '.'. Whatever precedes that part's last sign is dropped.
std::string groupThousands(std::string_view text);

/// 0 for anything but a decimal number text.
double numberTextToDouble(std::string_view text);
/// As `numberTextToDouble`; a value beyond the range gives the infinity of its sign.
float numberTextToFloat(std::string_view text);
/// Cuts off the fraction and saturates; 0 for anything but a decimal number text.
std::int64_t numberTextToInt64(std::string_view text);
/// The integer at the start of the text, behind any white space; saturates, and is 0 if there is none.
int textToInt(std::string_view text);
std::int32_t textToLong(std::string_view text);

/// The sum of the ASCII digits in the text.
std::uint32_t digitSum(std::string_view text);
/// The decimal point of the process-wide locale.
std::string localeDecimalPoint();

}  // namespace vesk::util
