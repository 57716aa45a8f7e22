/*
 * Turns integers into decimal text and value text back into 32-bit integers. Reading is one pass
 * from left to right over a shared index: spaces, sign, hexadecimal mark, digits. Each refusal
 * throws through one helper that quotes the whole input.
 */
#include "data/Convert.h"

#include "platform/Ascii.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

namespace kel {

std::string IntegerToText(std::int64_t n) { return std::to_string(n); }

namespace {
[[noreturn]] void notAnInteger(std::string_view text)
{
    throw Error(QStringLiteral("'%1' is not a valid integer value").arg(fromCp1251(text)));
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Empty or all-space text and a sign or mark without digits, such as "-" or "0x", end here.
    if (i >= text.size())
        notAnInteger(text);
    if (hex) {
        std::uint32_t v = 0;
        int significant = 0;
        for (; i < text.size(); ++i) {
            const int d = hexDigitValue(text[i]);
            if (d < 0)
                notAnInteger(text);
            if (significant > 0 || d != 0)
                ++significant;
            // Leading zeros are not counted, so "$0000000001" is 1; a ninth significant digit
            // would push bits out of v.
            if (significant > 8)
                notAnInteger(text);
            v = (v << 4) | std::uint32_t(d);
        }
        std::int32_t r = std::int32_t(v);
        // Unsigned negation wraps, so "-$80000000" gives -2147483648 without signed overflow.
        return negative ? std::int32_t(0u - v) : r;
    }
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            notAnInteger(text);
        v = v * 10 + (c - '0');
        // Checked at each digit so v cannot overflow; 2147483648 must still pass, as "-2147483648"
        // needs it.
        if (v > 2147483648LL)
            notAnInteger(text);
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        notAnInteger(text);
    return std::int32_t(v);
}

} // namespace kel
