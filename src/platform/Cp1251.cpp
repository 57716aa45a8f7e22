/*
 * Converts between Windows-1251 bytes and UTF-16: ASCII is copied, bytes from 0xC0 up are shifted
 * by a fixed offset, and the 64 between go through one table that both directions share.
 */
#include "platform/Cp1251.h"

#include <array>

namespace kel {

namespace {
// 0x80..0xBF; 0xC0..0xFF map to U+0410..U+044F.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
} // namespace

char16_t cp1251Char(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b >= 0xC0)
        return char16_t(0x0410 + (b - 0xC0));
    // Only 0x80..0xBF get here, so the index stays within 0..63: 0xB9 reads entry 57, U+2116.
    return kHigh[b - 0x80];
}

QString fromCp1251(std::string_view bytes)
{
    QString out;
    // Each byte gives exactly one UTF-16 unit, so the final length is known before decoding.
    out.resize(qsizetype(bytes.size()));
    QChar* d = out.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        d[i] = QChar(cp1251Char(static_cast<unsigned char>(bytes[i])));
    return out;
}

std::string toCp1251(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    // Goes by UTF-16 units, so a character stored as a surrogate pair becomes two "?".
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.push_back(char(u));
        } else if (u >= 0x0410 && u <= 0x044F) {
            out.push_back(char(0xC0 + (u - 0x0410)));
        } else {
            char b = '?';
            for (size_t i = 0; i < kHigh.size(); ++i) {
                // U+FFFD only marks the unassigned byte 0x98; without the second test it would
                // encode as 0x98, not "?".
                if (kHigh[i] == u && u != 0xFFFD) {
                    b = char(0x80 + i);
                    break;
                }
            }
            out.push_back(b);
        }
    }
    return out;
}

} // namespace kel
