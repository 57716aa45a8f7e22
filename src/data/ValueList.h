#pragma once
// An ordered list of name=value text lines, loaded from and saved to a file
// whole. Bytes are kept as they are (Windows-1251 text); names compare with an
// ASCII case fold; the first line of a name wins.
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class ValueList {
public:
    // Replaces the content with the lines of the file. A file that cannot be
    // opened fails with: Cannot open file "<absolute path>". <system text>,
    // and the list keeps its former content.
    void LoadFile(const std::string& path);
    // The value of the first line whose name equals `name`; empty when none.
    std::string ValueOf(std::string_view name) const;
    // Changes the first line of that name in place (keeping its own spelling of
    // the name), or adds name=value: in place of an empty or "=" first line,
    // otherwise after the last line.
    void StoreValue(std::string_view name, std::string_view value);
    // Writes every line followed by CR LF. Fails with: Cannot create file "<path>".
    // <system text>, or "Stream write error"; the old file then keeps its bytes.
    void SaveFile(const std::string& path) const;

    const std::vector<std::string>& lines() const { return m_lines; }
    void setLines(std::vector<std::string> lines) { m_lines = std::move(lines); }
    void clear() { m_lines.clear(); }

    // The file form: lines cut at CR LF, lone CR or lone LF; text ends at the first NUL.
    static std::vector<std::string> parse(std::string_view bytes);
    static std::string serialize(const std::vector<std::string>& lines);
    static bool namesEqual(std::string_view a, std::string_view b);

private:
    std::vector<std::string> m_lines;
};

} // namespace kel
