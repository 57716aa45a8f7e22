#pragma once
// Conversions between value text and integers, for every scene number kept in a file.
#include <cstdint>
#include <string>
#include <string_view>

namespace kel {

// Decimal digits, "-" in front when negative; no plus sign, zeros or spaces.
std::string IntegerToText(std::int64_t n);

// Leading spaces, an optional sign, then decimal digits or a hexadecimal number
// after "$", "x", "X", "0x" or "0X" (up to eight significant digits, taken as a
// 32-bit pattern). Nothing may follow. Anything else fails with
// '<text>' is not a valid integer value
std::int32_t TextToInteger(std::string_view text);

} // namespace kel
