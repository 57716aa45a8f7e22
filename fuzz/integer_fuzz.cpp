// Feeds arbitrary text to the integer conversion and compares it with a plain
// reference written from the rules: leading spaces (0x20 only), an optional sign,
// then decimal digits in -2147483648..2147483647 (leading zeros allowed), or a hex
// number after "$", "x", "X", "0x", "0X" with at most eight significant digits,
// read as a 32-bit pattern and negated by "-". Nothing may follow. A rejected
// text must fail with kel::Error naming it; accepted texts must agree exactly, and
// the decimal form written back must read as the same number.
#include "data/Convert.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::int32_t> reference(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        i++;
    int sign = 1;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-')
            sign = -1;
        i++;
    }
    std::string_view rest = t.substr(i);
    int base = 10;
    if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
        base = 16;
        rest.remove_prefix(2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    // Drop leading zeros, then judge the size by the count of digits left.
    std::string digits;
    for (char c : rest) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        if (digits.empty() && d == 0)
            continue;
        digits += c;
    }
    if (base == 16) {
        if (digits.size() > 8)
            return std::nullopt;
        const unsigned long long pattern = digits.empty() ? 0 : std::stoull(digits, nullptr, 16);
        const std::uint32_t u = std::uint32_t(pattern);
        const std::uint32_t r = sign < 0 ? std::uint32_t(0) - u : u;
        return std::int32_t(r);
    }
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
    const long long v = sign * magnitude;
    if (v < -2147483648LL || v > 2147483647LL)
        return std::nullopt;
    return std::int32_t(v);
}

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: [%.*s]\n", what, int(text.size()), text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> want = reference(text);
    try {
        const std::int32_t got = kel::TextToInteger(text);
        if (!want)
            fail("accepted a text the rules reject", text);
        if (got != *want)
            fail("accepted with another value", text);
        const std::string back = kel::IntegerToText(got);
        if (kel::TextToInteger(back) != got)
            fail("the written form reads as another number", text);
    } catch (const kel::Error& e) {
        if (want)
            fail("rejected a text the rules accept", text);
        const QString expected = QStringLiteral("'%1' is not a valid integer value").arg(kel::fromCp1251(text));
        if (e.message() != expected)
            fail("the message does not quote the text", text);
    }
    return 0;
}
