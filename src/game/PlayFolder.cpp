#include "game/PlayFolder.h"

#include "game/GameFiles.h"
#include "platform/Errors.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kel {
namespace {

// Names of the half-made entries; a run that was cut short leaves at most these behind.
constexpr const char* kLinkSuffix = ".kel-link";
constexpr const char* kCopySuffix = ".kel-copy";

std::string describe(const fs::path& p, const std::error_code& ec)
{
    return p.string() + ": " + ec.message();
}

std::string describe(const fs::path& p, std::errc e)
{
    return describe(p, std::make_error_code(e));
}

// Renames the scratch file `tmp`, made without a fault (`ec`), over `at`, so
// `at` is never missing half-way; on any fault the scratch file goes again.
std::string moveIntoPlace(const fs::path& tmp, const fs::path& at, std::error_code ec)
{
    if (!ec)
        fs::rename(tmp, at, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return describe(at, ec);
    }
    return {};
}

// An absolute, lexically normal path without a trailing separator.
fs::path cleaned(const fs::path& p, std::error_code& ec)
{
    fs::path n = fs::absolute(p, ec).lexically_normal();
    if (!n.has_filename() && n.has_relative_path())
        n = n.parent_path();
    return n;
}

// True when `inner` is `outer` or lies below it (both cleaned).
bool within(const fs::path& inner, const fs::path& outer)
{
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// True when `p` ends with the components of `tail`.
bool endsWith(const fs::path& p, const fs::path& tail)
{
    std::vector<fs::path> a(p.begin(), p.end());
    std::vector<fs::path> b(tail.begin(), tail.end());
    if (b.empty() || b.size() > a.size())
        return false;
    for (size_t k = 0; k < b.size(); ++k) {
        if (a[a.size() - b.size() + k] != b[k])
            return false;
    }
    return true;
}

bool endsWithSuffix(const fs::path& p, const char* suffix)
{
    const std::string name = p.filename().string();
    const std::string s(suffix);
    return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

fs::path withSuffix(const fs::path& p, const char* suffix)
{
    fs::path t = p;
    t += suffix;
    return t;
}

// What becomes of a real file where a link is to be placed: the player's own
// stays; a reserved name's (the program file's) gives way to the link.
enum class ExistingFile { Stays, GivesWay };

#ifdef _WIN32
// Windows: a second name of the game's file (a hard link) where the file
// system allows, else a copy; no symbolic links, which a Windows user may not
// make. Either is up to date when it has the game file's bytes.
bool sameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    if (!fs::is_regular_file(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec) || ec)
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return fa && fb && std::equal(std::istreambuf_iterator<char>(fa), {}, std::istreambuf_iterator<char>(fb));
}

std::string placeLink(const fs::path& target, const fs::path& at, ExistingFile existing)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(at, ec);
    if (fs::is_directory(st))
        return {};
    if (fs::exists(st) && sameBytes(target, at))
        return {};
    (void)existing;   // every file of the folder but the player's two is the game's here
    const fs::path tmp = withSuffix(at, kLinkSuffix);
    fs::remove(tmp, ec);
    fs::create_hard_link(target, tmp, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(target, tmp, ec);
    }
    return moveIntoPlace(tmp, at, ec);
}
#else
// Makes `at` a link to `target`, unless it already is one. A real file or
// folder there is the player's own and stays, unless `existing` says it gives
// way (the program file's reserved name). The link is made under a scratch
// name and renamed into place, so `at` is never missing half-way.
std::string placeLink(const fs::path& target, const fs::path& at, ExistingFile existing)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(at, ec);
    if (fs::is_symlink(st)) {
        const fs::path current = fs::read_symlink(at, ec);
        if (!ec && current == target)
            return {};
    } else if (fs::exists(st)) {
        if (existing == ExistingFile::Stays || fs::is_directory(st))
            return {};
    }
    const fs::path tmp = withSuffix(at, kLinkSuffix);
    fs::remove(tmp, ec);
    fs::create_symlink(target, tmp, ec);
    return moveIntoPlace(tmp, at, ec);
}
#endif

// Copies the starting file `from` to `at` when the player has none there yet.
// A link left in its place (by an older layout, pointing into the game folder
// or nowhere) gives way to a real copy; the player's own file never does.
std::string copyOwn(const fs::path& from, const fs::path& at, const fs::path& source)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(at, ec);
    if (fs::is_symlink(st)) {
        const fs::path target = fs::read_symlink(at, ec);
        const bool dangling = !fs::exists(fs::status(at, ec));
        if (!dangling && !(target.is_absolute() && within(target.lexically_normal(), source)))
            return {};    // the player's own link to a file of theirs
    } else if (fs::exists(st)) {
        return {};
    }

    const fs::path tmp = withSuffix(at, kCopySuffix);
    fs::remove(tmp, ec);
    fs::copy_file(from, tmp, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return describe(at, ec);
    }
    // The starting file may be read-only (an installed tree); the player's copy is written to.
    fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
#ifndef _WIN32
    if (!ec) {
        const int fd = ::open(tmp.c_str(), O_RDONLY);
        if (fd < 0 || ::fsync(fd) != 0)
            ec = std::error_code(errno, std::generic_category());
        if (fd >= 0)
            ::close(fd);
    }
#endif
    return moveIntoPlace(tmp, at, ec);
}

// Makes `at` a real folder. A link into the game folder in its place (the
// game folder once had a file by that name) gives way: nothing may be written
// through it into the game folder. The player's own link to a folder elsewhere
// stays; anything else there is a failure.
std::string ensureFolder(const fs::path& at, const fs::path& source)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(at, ec);
    if (fs::is_directory(st))
        return {};
    if (fs::is_symlink(st)) {
        const fs::path target = fs::read_symlink(at, ec);
        const bool ours = target.is_absolute() && within(target.lexically_normal(), source);
        if (!ours && fs::is_directory(fs::status(at, ec)))
            return {};    // the player's own link to a folder
        if (!ours)
            return describe(at, std::errc::not_a_directory);
        fs::remove(at, ec);
        if (ec)
            return describe(at, ec);
    } else if (fs::exists(st)) {
        return describe(at, std::errc::not_a_directory);
    }
    fs::create_directory(at, ec);
    if (ec)
        return describe(at, ec);
    return {};
}

bool isTopLevel(const fs::path& rel, const char* name)
{
    return rel == fs::path(name);
}

bool underTemp(const fs::path& rel)
{
    return !rel.empty() && *rel.begin() == fs::path(gamefiles::kTempDir);
}

// Removes what the player's folder holds from an earlier state of the game
// folder: links into `source` whose file is gone, links to a game folder that
// has moved away (they point nowhere and end with their own place in the
// folder), and scratch entries of an interrupted run.
std::string sweep(const fs::path& player, const fs::path& source)
{
    std::error_code ec;
    std::vector<fs::path> stale;
    fs::recursive_directory_iterator it(player, fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return describe(player, ec);
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        const fs::path rel = e.path().lexically_relative(player);
        std::error_code sec;
        const fs::file_status st = e.symlink_status(sec);
        if (underTemp(rel)) {
            if (fs::is_directory(st))
                it.disable_recursion_pending();
            continue;
        }
#ifdef _WIN32
        const bool linkMade = fs::is_regular_file(st);   // a second name or a copy there
#else
        const bool linkMade = fs::is_symlink(st);
#endif
        if (endsWithSuffix(e.path(), kLinkSuffix) && linkMade) {
            stale.push_back(e.path());
            continue;
        }
        if (endsWithSuffix(e.path(), kCopySuffix) && fs::is_regular_file(st)) {
            stale.push_back(e.path());
            continue;
        }
#ifdef _WIN32
        // No links to follow: a file of the game's whose name the game folder
        // no longer has is stale (the player's own files here are the two
        // copied ones and Temp/; the program file is placed again below).
        if (fs::is_regular_file(st) && rel != fs::path(gamefiles::kConfig) && rel != fs::path(gamefiles::kSaveSlot)
            && !isTopLevel(rel, gamefiles::kProgramFile) && !fs::exists(source / rel, sec))
            stale.push_back(e.path());
        continue;
#endif
        if (!fs::is_symlink(st))
            continue;
        const fs::path target = fs::read_symlink(e.path(), sec);
        if (sec || !target.is_absolute() || fs::exists(fs::status(e.path(), sec)))
            continue;
        const fs::path t = target.lexically_normal();
        if (within(t, source) || endsWith(t, rel))
            stale.push_back(e.path());
    }
    if (ec)
        return describe(player, ec);
    for (const fs::path& p : stale) {
        fs::remove(p, ec);
        if (ec)
            return describe(p, ec);
    }
    return {};
}

} // namespace

namespace {

// The whole routine: empty on success, else the one line naming the path that failed.
std::string bringUpToDate(const fs::path& sourceIn, const fs::path& playerIn, const fs::path& programIn)
{
    std::error_code ec;
    const fs::path source = cleaned(sourceIn, ec);
    if (ec)
        return describe(sourceIn, ec);
    const fs::path player = cleaned(playerIn, ec);
    if (ec)
        return describe(playerIn, ec);

    const fs::file_status sst = fs::status(source, ec);
    if (!fs::is_directory(sst))
        return ec ? describe(source, ec) : describe(source, std::errc::not_a_directory);

    fs::path program;
    if (!programIn.empty()) {
        program = cleaned(programIn, ec);
        if (ec)
            return describe(programIn, ec);
        if (!fs::is_regular_file(fs::status(program, ec)))
            return ec ? describe(program, ec) : describe(program, std::errc::no_such_file_or_directory);
    }

    // One folder inside the other would have the routine link a folder into itself.
    {
        std::error_code c1, c2;
        const fs::path realSource = fs::weakly_canonical(source, c1);
        const fs::path realPlayer = fs::weakly_canonical(player, c2);
        if (!c1 && !c2 && (within(realPlayer, realSource) || within(realSource, realPlayer)))
            return player.string() + ": lies inside the game folder " + source.string() + " or holds it";
    }

    const fs::file_status pst = fs::status(player, ec);
    if (fs::exists(pst) && !fs::is_directory(pst))
        return describe(player, std::errc::not_a_directory);
    fs::create_directories(player, ec);
    if (ec) {
        // Name the deepest part that could not be made.
        fs::path p = player;
        while (p.has_relative_path() && !fs::exists(p.parent_path()))
            p = p.parent_path();
        return describe(p, ec);
    }

    if (std::string failed = sweep(player, source); !failed.empty())
        return failed;

    fs::recursive_directory_iterator it(source, fs::directory_options::none, ec);
    if (ec)
        return describe(source, ec);
    fs::path last = source;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        last = e.path();
        const fs::path rel = e.path().lexically_relative(source);
        std::error_code sec;
        const fs::file_status st = e.symlink_status(sec);
        const bool folder = fs::is_directory(st);
        if (underTemp(rel) || (!program.empty() && isTopLevel(rel, gamefiles::kProgramFile))) {
            if (folder)
                it.disable_recursion_pending();
            continue;
        }
        if (endsWithSuffix(rel, kLinkSuffix) || endsWithSuffix(rel, kCopySuffix))
            continue;
        const fs::path at = player / rel;
        std::string failed;
        if (folder) {
            failed = ensureFolder(at, source);
            if (!failed.empty())
                it.disable_recursion_pending();
        } else if (fs::is_regular_file(st) || fs::is_symlink(st)) {
            if (rel == fs::path(gamefiles::kConfig) || rel == fs::path(gamefiles::kSaveSlot))
                failed = copyOwn(e.path(), at, source);
            else
                failed = placeLink(e.path(), at, ExistingFile::Stays);
        }
        if (!failed.empty())
            return failed;
    }
    if (ec)
        return describe(last, ec);

    if (!program.empty()) {
        if (std::string failed = placeLink(program, player / gamefiles::kProgramFile, ExistingFile::GivesWay); !failed.empty())
            return failed;
    }
    return {};
}

} // namespace

void makePlayFolder(const fs::path& source, const fs::path& player, const fs::path& program)
{
    if (const std::string failed = bringUpToDate(source, player, program); !failed.empty())
        throw Error(QString::fromStdString(failed));
}

} // namespace kel
