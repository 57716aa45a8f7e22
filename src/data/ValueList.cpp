/*
 * Keeps a name=value file in memory as raw lines and finds a value by scanning them from the top
 * on each call. Loading cuts the bytes into lines, storing rewrites or adds one line, and saving
 * joins them again, so a stored value reaches the disk only with SaveFile.
 */
#include "data/ValueList.h"

#include "platform/Files.h"

namespace kel {

namespace {
// The name of a line, or false when the line has no "=".
bool lineName(std::string_view line, std::string_view& name)
{
    // The first "=" ends the name: "a=b=c" has the name "a" and the value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    name = line.substr(0, eq);
    return true;
}

// Bytes outside A to Z pass unchanged, so Cyrillic names match only in the same case.
char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
} // namespace

bool ValueList::namesEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

std::vector<std::string> ValueList::parse(std::string_view bytes)
{
    const size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            // CR LF counts as one break; otherwise its LF would add an empty line.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    // Only text after the last break is added here, so "a" and "a\r\n" both give one line.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string ValueList::serialize(const std::vector<std::string>& lines)
{
    size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

void ValueList::LoadFile(const std::string& path)
{
    // The assignment comes last, so a throw while reading leaves the former lines in place.
    m_lines = parse(files::readFile(path));
}

std::string ValueList::ValueOf(std::string_view name) const
{
    for (const auto& line : m_lines) {
        std::string_view n;
        if (lineName(line, n) && namesEqual(n, name))
            return line.substr(n.size() + 1);
    }
    return {};
}

void ValueList::StoreValue(std::string_view name, std::string_view value)
{
    for (auto& line : m_lines) {
        std::string_view n;
        if (lineName(line, n) && namesEqual(n, name)) {
            // n points into line, so the new text is built in full before line is overwritten.
            line = std::string(n) + '=' + std::string(value);
            return;
        }
    }
    std::string fresh = std::string(name) + '=' + std::string(value);
    if (!m_lines.empty() && (m_lines.front().empty() || m_lines.front() == "="))
        m_lines.front() = std::move(fresh);
    else
        m_lines.push_back(std::move(fresh));
}

void ValueList::SaveFile(const std::string& path) const
{
    files::writeFileAtomic(path, serialize(m_lines));
}

} // namespace kel
