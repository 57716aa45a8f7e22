// Feeds arbitrary bytes to the key-value file reader. Checks, for every input:
// - parsing never yields a line holding CR, LF or NUL, and saving then reading
//   the lines gives the same lines back (parse and serialize are inverse on
//   parsed text);
// - the first lines of the input's text, up to the first NUL, survive: joining the
//   lines with their breaks gives back that text;
// - every name found by ValueOf is the first line of that name, case folded;
// - StoreValue changes exactly one line or adds exactly one, and the value then
//   reads back, while other names keep their values;
// - LoadFile of the bytes written to a file gives the same lines as parse.
#include "data/ValueList.h"
#include "platform/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool hasBreakOrNul(const std::string& s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// The text the reader keeps: everything before the first NUL.
std::string_view kept(std::string_view bytes)
{
    const size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

// Independent split: a line ends at CR LF, a lone CR or a lone LF; a final line
// without a break counts too.
std::vector<std::string> referenceSplit(std::string_view text)
{
    std::vector<std::string> out;
    std::string cur;
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            out.push_back(cur);
            cur.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
            open = true;
        }
    }
    if (open)
        out.push_back(cur);
    return out;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The value of the first line named `name`, or nullptr when no line has that name.
const std::string* firstNamed(const std::vector<std::string>& lines, std::string_view name, size_t* at = nullptr)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t eq = lines[i].find('=');
        if (eq != std::string::npos && sameName(std::string_view(lines[i]).substr(0, eq), name)) {
            if (at)
                *at = i;
            return &lines[i];
        }
    }
    return nullptr;
}

std::string valueOf(const std::vector<std::string>& lines, std::string_view name)
{
    const std::string* l = firstNamed(lines, name);
    return l ? l->substr(l->find('=') + 1) : std::string();
}

void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = kel::ValueList::parse(bytes);

    for (const auto& l : lines)
        if (hasBreakOrNul(l))
            fail("a line holds a break or NUL");
    if (lines != referenceSplit(kept(bytes)))
        fail("parse differs from the reference split");

    const std::string saved = kel::ValueList::serialize(lines);
    if (kel::ValueList::parse(saved) != lines)
        fail("serialize then parse changes the lines");
    if (kel::ValueList::serialize(kel::ValueList::parse(saved)) != saved)
        fail("saved form is not stable");

    kel::ValueList list;
    list.setLines(lines);

    // Names to look up: the name of every line (up to a few), in other case, and
    // the program's own names.
    std::vector<std::string> names = {"Sound", "ShowLnk", "sg20", "s1", "1", "act1", ""};
    for (size_t i = 0; i < lines.size() && i < 8; ++i) {
        const size_t eq = lines[i].find('=');
        if (eq == std::string::npos)
            continue;
        std::string n = lines[i].substr(0, eq);
        names.push_back(n);
        for (char& c : n)
            c = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
        names.push_back(n);
    }
    for (const auto& n : names)
        if (list.ValueOf(n) != valueOf(lines, n))
            fail("ValueOf differs from the first line of that name");

    // Store a value under each name in turn; one line changes or one is added.
    const std::string value = "v=" + std::to_string(size);
    for (const auto& n : names) {
        if (n.find('=') != std::string::npos)
            continue; // the program never stores under such a name
        const std::vector<std::string> before = list.lines();
        size_t at = 0;
        const std::string* existing = firstNamed(before, n, &at);
        list.StoreValue(n, value);
        const std::vector<std::string>& after = list.lines();
        if (list.ValueOf(n) != value)
            fail("stored value does not read back");
        if (existing) {
            if (after.size() != before.size())
                fail("storing under an existing name changed the line count");
            const std::string spelled = before[at].substr(0, before[at].find('='));
            if (after[at] != spelled + "=" + value)
                fail("stored line lost its own spelling of the name");
            for (size_t i = 0; i < before.size(); ++i)
                if (i != at && after[i] != before[i])
                    fail("storing changed another line");
        } else if (!before.empty() && (before.front().empty() || before.front() == "=")) {
            if (after.size() != before.size() || after.front() != n + "=" + value)
                fail("an empty first line was not reused");
        } else {
            if (after.size() != before.size() + 1 || after.back() != n + "=" + value)
                fail("an absent name was not appended");
        }
    }

    // The same bytes through a real file. One scratch file per process, in TMPDIR
    // or else in memory where the system has such a folder (a save flushes the file
    // to its disk). A run that ends by a finding leaves the file behind.
    static const std::string path = [] {
        const char* tmpdir = std::getenv("TMPDIR");
        std::string base = tmpdir && *tmpdir ? tmpdir : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string name = base + "/kel-valuelist-fuzz-XXXXXX";
        std::vector<char> tmpl(name.begin(), name.end());
        tmpl.push_back('\0');
        const int fd = mkstemp(tmpl.data());
        if (fd < 0)
            fail("no scratch file");
        close(fd);
        std::atexit([] { std::remove(path.c_str()); });
        return std::string(tmpl.data());
    }();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        fail("scratch file not writable");
    }
    kel::ValueList fromFile;
    fromFile.setLines({"old"});
    try {
        fromFile.LoadFile(path);
    } catch (const kel::Error&) {
        fail("a readable file failed to load");
    }
    if (fromFile.lines() != lines)
        fail("LoadFile differs from parse");
    fromFile.SaveFile(path);
    kel::ValueList again;
    again.LoadFile(path);
    if (again.lines() != lines)
        fail("a saved file reads back different lines");
    return 0;
}
