/*
 * Sets up and runs a game in a throwaway folder, starting at a chosen scene. A request read from
 * the command line is checked against the game folder. Then play() writes a save slot, lays out
 * the play folder and starts the program there with its output forwarded. When watching, a
 * StoryWatch first builds the story into a sibling folder, and the wait loop polls it to rebuild
 * after changes. The temporary folder is removed by hand, after processesIn() has found nobody
 * left in it, because the program may restart itself there.
 */
#include "Play.h"

#include "Story.h"

#include "game/GameFiles.h"
#include "game/PlayFolder.h"
#include "game/Session.h"
#include "platform/Errors.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#endif

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// Nine digits at most keep the value within an int (999999999 is below 2147483647), so toInt
// cannot overflow. Zero passes here despite the name: parsePlayArguments refuses it for --from,
// and checkPlayRequest refuses it for items.
int positive(const QString& text, const QString& what)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}$"));
    if (!re.match(text).hasMatch())
        fail(QStringLiteral("%1 needs a number, not \"%2\"").arg(what, text));
    return text.toInt();
}

// Interrupting kelstory must not leave the folder behind: the game in the same
// terminal gets the interrupt too, and the folder goes once it has ended. A
// handler (not "ignore") so that the program started from here keeps the
// default.
volatile std::sig_atomic_t g_interrupted = 0;
void onInterrupt(int) { g_interrupted = 1; }

} // namespace

// One pass over the arguments in any order; what must be present is tested after the loop, since
// --watch may come last and makes --from optional. A repeated --from replaces the earlier one,
// while a repeated --items adds to the list.
PlayRequest parsePlayArguments(const QStringList& args)
{
    PlayRequest r;
    bool haveFrom = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--from" || a == u"--items") {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(a));
            // The next argument is taken as the value whatever it looks like, so "--from --watch"
            // fails as a bad number instead of being read as two options.
            const QString v = args[++i];
            if (a == u"--from") {
                r.from = positive(v, QStringLiteral("--from"));
                if (r.from == 0)
                    fail(QStringLiteral("--from needs a scene number of 1 or more"));
                haveFrom = true;
            } else {
                // Empty parts are kept so that a slip is refused: "1,,3" splits into "1", "" and
                // "3", and the "" fails in positive(). Spaces around a number are allowed.
                for (const QString& item : v.split(u',', Qt::KeepEmptyParts))
                    r.items.push_back(positive(item.trimmed(), QStringLiteral("--items")));
            }
        } else if (a == u"--watch") {
            r.watch = true;
        } else if (a.startsWith(u'-')) {   // never a folder name
            fail(QStringLiteral("unknown option %1").arg(a));
        } else if (r.game.empty()) {
            r.game = a.toStdString();
        } else {
            fail(QStringLiteral("one game folder only, not also \"%1\"").arg(a));
        }
    }
    if (r.game.empty())
        fail(r.watch ? QStringLiteral("play --watch needs a story folder") : QStringLiteral("play needs a game folder"));
    if (!haveFrom && !r.watch)
        fail(QStringLiteral("play needs --from <scene>"));
    return r;
}

// The first scene gets the slot of a player with no saved game, and `items` is not used for it.
// checkPlayRequest has to run before this, as it refuses items for scene 1 instead of letting them
// vanish.
std::string playSlot(int from, const std::vector<int>& items)
{
    if (from == kel::kFirstScene)
        return Session::emptySlotBytes();
    return Session::slotBytes(from, items);
}

// Tests run from the general to the particular, so a wrong folder is reported as such and not as a
// missing descriptor. The error_code forms return false where a path cannot be examined, which
// ends in the same message as a path that is not there.
void checkPlayRequest(const PlayRequest& r)
{
    const fs::path game = fsPath(r.game);
    std::error_code ec;
    if (!fs::is_directory(game, ec))
        fail(QStringLiteral("%1: no such game folder").arg(q(game)));
    const fs::path descriptor = game / gamefiles::scenePath(r.from, gamefiles::ScenePart::Descriptor);
    if (!fs::is_regular_file(descriptor, ec))
        fail(QStringLiteral("scene %1 has no descriptor %2, so the game cannot open it")
                 .arg(r.from).arg(q(descriptor)));
    for (int item : r.items)
        if (item < 1 || item > kItemCount)
            fail(QStringLiteral("there is no item %1: items are numbered 1 to %2").arg(item).arg(kItemCount));
    if (r.from == 1 && !r.items.empty())
        fail(QStringLiteral("scene 1 is played as a new game, which starts with no items; "
                            "name another scene to hold items"));
}

fs::path programBesideTool(const fs::path& toolDir)
{
    // The variable's path is returned untested and the usual places are not tried after it. A
    // wrong path therefore reaches the check in play(), which names it, instead of another program
    // being started quietly.
    if (const QString env = qEnvironmentVariable("KEL_PROGRAM"); !env.isEmpty())
        return fsPath(env);
    std::error_code ec;
    for (const fs::path& p : {toolDir / ".." / ".." / gamefiles::kProgramFile,
                              toolDir / ".." / "lib" / "kelvarra" / gamefiles::kProgramFile}) {
        if (fs::is_regular_file(p, ec))
            return fs::canonical(p, ec);
    }
    return {};
}

#ifdef _WIN32
std::vector<long> processesIn(const fs::path& dir)
{
    // No process's working folder can be read here: a process started from a
    // program file inside the folder (the game and its restarts) stands for it.
    std::vector<long> out;
    std::error_code ec;
    // Normalised once before the loop, because the comparison below is made on text and "." or
    // ".." parts would spoil it.
    const std::wstring wanted = fs::weakly_canonical(dir, ec).lexically_normal().wstring();
    const HANDLE all = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (all == INVALID_HANDLE_VALUE)
        return out;
    PROCESSENTRY32W e {};
    e.dwSize = sizeof e;
    for (bool more = ::Process32FirstW(all, &e); more; more = ::Process32NextW(all, &e)) {
        // Some processes cannot be opened by this user; they are passed over, as are those whose
        // image path cannot be read.
        const HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, e.th32ProcessID);
        if (!h)
            continue;
        wchar_t image[32768];
        DWORD size = DWORD(std::size(image));
        const bool named = ::QueryFullProcessImageNameW(h, 0, image, &size);
        ::CloseHandle(h);
        if (!named)
            continue;
        const std::wstring folder = fs::path(std::wstring(image, size)).parent_path().lexically_normal().wstring();
        // The prefix is compared without regard to case, and the next character must then be a
        // separator or the end. With C:\t\play wanted, C:\T\Play\Data counts as inside, but
        // C:\t\play2 does not.
        const bool inside = folder.size() >= wanted.size()
            && ::CompareStringOrdinal(folder.c_str(), int(wanted.size()), wanted.c_str(), int(wanted.size()), TRUE) == CSTR_EQUAL
            && (folder.size() == wanted.size() || folder[wanted.size()] == L'\\');
        if (inside)
            out.push_back(long(e.th32ProcessID));
    }
    ::CloseHandle(all);
    return out;
}
#else
std::vector<long> processesIn(const fs::path& dir)
{
    std::vector<long> out;
    std::error_code ec;
    // The cwd links in /proc hold resolved paths, so the wanted folder must be resolved too; with
    // a symbolic link left in it, nothing would match.
    const fs::path want = fs::weakly_canonical(dir, ec);
    const std::string wanted = want.string();
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        // Only the all-digit names in /proc are processes; this also makes the std::stol below
        // work on digits alone.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code rec;
        // The link cannot be read for another user's process or for one that has just ended. Each
        // read has its own error code, so such a process is skipped without disturbing the
        // directory loop.
        const fs::path cwd = fs::read_symlink(e.path() / "cwd", rec);
        if (rec)
            continue;
        const std::string c = cwd.string();
        // The character after the prefix must be a slash: for /tmp/k/play, the folder
        // /tmp/k/play/Data is inside and /tmp/k/play2 is not.
        if (c == wanted || (c.size() > wanted.size() && c.compare(0, wanted.size(), wanted) == 0
                            && c[wanted.size()] == '/'))
            out.push_back(std::stol(name));
    }
    return out;
}
#endif

// ---- Watching a story ----------------------------------------------------------

namespace {

// Sizes are compared first, which settles most changed files without reading them. It also guards
// the std::equal below, which is given no end for `b` and relies on both files being equally long.
bool sameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (!fs::is_regular_file(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec))
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), {}, std::istreambuf_iterator<char>(fb));
}

// Brings `to` to the files of `from`: a changed or new file is written beside
// its place and renamed over it, a file `from` does not have is removed.
void replaceFiles(const fs::path& from, const fs::path& to)
{
    // Paths relative to `from`, so that the second walk can look up the files of `to` by the same
    // key.
    std::set<fs::path> kept;
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        if (!e.is_regular_file())
            continue;
        const fs::path rel = fs::relative(e.path(), from);
        const fs::path target = to / rel;
        kept.insert(rel);
        if (sameBytes(e.path(), target))
            continue;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        // The first step adds a path component and the second only extends its text, giving
        // Data/.kelstory-1.jpg for Data/1.jpg. Staying in the target's own folder keeps the rename
        // on one file system, which it needs to replace the file in one step.
        fs::path part = target.parent_path();
        part /= ".kelstory-";
        part += target.filename().native();
        fs::remove(part, ec);   // (a copy over an existing file is refused by some runtimes)
        fs::copy_file(e.path(), part, ec);
        if (!ec)
            fs::rename(part, target, ec);
        if (ec)
            fail(QStringLiteral("%1: cannot be replaced: %2").arg(q(target), q(ec.message())));
    }
    // Names are collected first and removed afterwards, so the folder is not altered under the
    // iterator walking it. A .kelstory- file left by an earlier failed copy goes this way too, as
    // `from` has no such name.
    std::vector<fs::path> gone;
    for (const auto& e : fs::recursive_directory_iterator(to))
        if (!e.is_directory() && !kept.count(fs::relative(e.path(), to)))
            gone.push_back(e.path());
    for (const fs::path& p : gone) {
        std::error_code ec;
        fs::remove(p, ec);
    }
}

} // namespace

StoryWatch::StoryWatch(fs::path story, fs::path game)
    : m_story(std::move(story)), m_game(std::move(game))
{
}

// Maps each file's path to its time and size. Files that cannot be read get no entry, so a missing
// file that later appears shows up as a difference, just like an added one.
StoryWatch::Stamp StoryWatch::look() const
{
    Stamp stamp;
    auto add = [&](const fs::path& p) {
        std::error_code ec;
        const auto size = fs::file_size(p, ec);
        if (ec)
            return;
#ifdef _WIN32
        // The library gives whole seconds there: a file saved twice within one
        // would look unchanged. The system's own time counts 100 ns steps.
        WIN32_FILE_ATTRIBUTE_DATA a;
        if (!::GetFileAttributesExW(p.c_str(), GetFileExInfoStandard, &a))
            return;
        const long long time = (long long)((ULONGLONG(a.ftLastWriteTime.dwHighDateTime) << 32) | a.ftLastWriteTime.dwLowDateTime);
        stamp[p.string()] = {time, (unsigned long long)size};
#else
        const auto time = fs::last_write_time(p, ec);
        if (ec)
            return;
        stamp[p.string()] = {(long long)time.time_since_epoch().count(), (unsigned long long)size};
#endif
    };
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_story, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec))
            add(it->path());
    }
    // Named files may lie outside the story folder, where the walk does not reach. One that lies
    // inside and has the same path text simply overwrites its own entry.
    for (const fs::path& p : m_named)
        add(p);
    return stamp;
}

// The whole maps are compared, so added and removed paths count as well as new times or sizes.
// Before the first rebuild() m_seen is empty, and a story folder with a readable file in it counts
// as changed.
bool StoryWatch::changed() const
{
    return look() != m_seen;
}

// Builds into a sibling folder, "game.next" for "game", and touches m_game only once that build
// has succeeded. m_seen is updated before the build, so a failing story is tried again only after
// another change, not at every poll.
QString StoryWatch::rebuild()
{
    m_seen = look();   // taken first: a change made during the build is seen by the next look
    const fs::path next = m_game.parent_path() / (m_game.filename().string() + ".next");
    std::error_code ec;
    fs::remove_all(next, ec);
    try {
        // The named files are watched even when the build fails on them.
        m_named.clear();
        // This parse serves only to collect the named files. If it fails, m_named stays empty and
        // the build below still runs, so its result decides what is returned.
        try {
            std::ifstream in(m_story / "story.txt", std::ios::binary);
            const std::string text(std::istreambuf_iterator<char>(in), {});
            const SourceGame g = parseStory(QString::fromUtf8(text.data(), qsizetype(text.size()))).game;
            for (const SourceKey* k : {&g.introPicture, &g.help, &g.splash, &g.menu, &g.strip})
                if (k->given())
                    m_named.push_back(fs::absolute(m_story / fsPath(k->value)));
        } catch (const kel::Error&) {
        }
        // Looked at again now that m_named is filled. Without this, a named file outside the story
        // folder would be absent from m_seen, and the next changed() would take it for a new file
        // and build again for nothing.
        m_seen = look();
        buildGame(m_story.string(), next.string());
        fs::create_directories(m_game, ec);
        replaceFiles(next, m_game);
    } catch (const kel::Error& e) {
        fs::remove_all(next, ec);
        return e.message();
    }
    fs::remove_all(next, ec);
    return {};
}

// `error` is left alone when nothing changed and set to an empty string after a good build, so the
// caller should go by the outcome.
StoryWatch::Outcome StoryWatch::poll(QString* error)
{
    if (!changed())
        return Outcome::Unchanged;
    const QString e = rebuild();
    if (error)
        *error = e;
    return e.isEmpty() ? Outcome::Built : Outcome::Failed;
}

int play(const PlayRequest& request, const fs::path& program)
{
    PlayRequest r = request;
    std::error_code ec;
    // When watching, there is no game folder yet and so no descriptor to look for; the same check
    // runs further down, after the first build, with r.game pointing at the result.
    if (!r.watch)
        checkPlayRequest(r);
    if (program.empty() || !fs::is_regular_file(program, ec))
        fail(QStringLiteral("the program file is not beside kelstory (%1); KEL_PROGRAM can name it")
                 .arg(program.empty() ? QStringLiteral("looked in ../../ and ../lib/kelvarra/") : q(program)));
    if (r.watch && !fs::is_regular_file(fsPath(r.game) / "story.txt", ec))
        fail(QStringLiteral("%1: no story.txt; play --watch needs a story folder").arg(q(r.game)));

    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/kelstory-play-XXXXXX"));
    if (!tmp.isValid())
        fail(QStringLiteral("no temporary folder to play in: %1").arg(tmp.errorString()));
    tmp.setAutoRemove(false);   // removed below, once nothing runs in it
    // Resolved because processesIn() compares this path with the working folders the system
    // reports.
    const fs::path root = fs::canonical(fsPath(tmp.path()), ec);
    // Watching, the story is built beside the play folder; else the play
    // folder is the temporary folder itself.
    const fs::path folder = r.watch ? root / "play" : root;
    std::unique_ptr<StoryWatch> watch;

    auto removeFolder = [&] {
        // The errors are dropped: this also runs while another error is on its way to the caller,
        // and that one should be told.
        std::error_code rec;
        fs::remove_all(root, rec);
    };
    // Automatic removal is off, so a failure from here on must clear the folder itself before it
    // is passed on.
    try {
        if (r.watch) {
            const fs::path built = root / "game";
            watch = std::make_unique<StoryWatch>(fs::absolute(fsPath(r.game)), built);
            // The first build must succeed, since there is no earlier one to play; later failures
            // are only printed by `tick`.
            const QString error = watch->rebuild();
            if (!error.isEmpty())
                fail(error);
            r.game = built.string();
            checkPlayRequest(r);
        }
        // The slot first: the play folder keeps its own and takes none from the game.
        fs::create_directories(folder / "Data", ec);
        {
            std::ofstream slot(folder / gamefiles::kSaveSlot, std::ios::binary | std::ios::trunc);
            slot << playSlot(r.from, r.items);
            // Closed before the test, so that an error in writing out the buffered bytes, such as
            // a full disk, is seen too.
            slot.close();
            if (!slot)
                fail(QStringLiteral("%1: cannot be written").arg(q(folder / gamefiles::kSaveSlot)));
        }
        makePlayFolder(fs::absolute(fsPath(r.game)), folder, fs::absolute(program));
    } catch (...) {
        removeFolder();
        throw;
    }

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#ifdef SIGHUP
    std::signal(SIGHUP, onInterrupt);
#endif

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.setWorkingDirectory(q(folder));
#ifdef _WIN32
    // The program file's libraries and the toolkit's plugins stay beside the
    // program file it is a second name of: the game finds them there.
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = QDir::toNativeSeparators(q(fs::absolute(program).parent_path()));
        // The program's folder goes in front of the existing PATH, so its own libraries are found
        // before others of the same name. A QT_PLUGIN_PATH set by the user is respected.
        env.insert(QStringLiteral("PATH"), home + QLatin1Char(';') + env.value(QStringLiteral("PATH")));
        if (!env.contains(QStringLiteral("QT_PLUGIN_PATH")))
            env.insert(QStringLiteral("QT_PLUGIN_PATH"), home);
        game.setProcessEnvironment(env);
    }
#endif
    game.start(q(folder / gamefiles::kProgramFile), {});
    if (!game.waitForStarted(10000)) {
        const QString why = game.errorString();
        removeFolder();
        fail(QStringLiteral("%1: the program does not start: %2").arg(q(program), why));
    }
    std::fprintf(stderr, "kelstory: playing in %s\n", folder.string().c_str());
    if (watch)
        std::fprintf(stderr, "kelstory: watching %s; each change is built and shows at the next scene\n",
                     fs::absolute(fsPath(request.game)).string().c_str());
    // Watching, the story is looked at twice a second while the game runs.
    auto tick = [&] {
        // Without a watch this does nothing, so both loops below can call it unconditionally.
        if (!watch)
            return;
        QString error;
        switch (watch->poll(&error)) {
        case StoryWatch::Outcome::Unchanged:
            break;
        case StoryWatch::Outcome::Failed:
            std::fprintf(stderr, "kelstory: %s\n", error.toUtf8().constData());
            break;
        case StoryWatch::Outcome::Built: {
            // New scenes get their links, removed ones lose them.
            try {
                makePlayFolder(fsPath(r.game), folder, fs::absolute(program));
                std::fprintf(stderr, "kelstory: built again\n");
            } catch (const Error& e) {
                std::fprintf(stderr, "kelstory: %s\n", e.what());
            }
            break;
        }
        }
    };
    // When watching, waitForFinished gives up after 500 ms and returns false, which runs `tick`.
    // Otherwise -1 waits without a limit.
    while (game.state() != QProcess::NotRunning && !game.waitForFinished(watch ? 500 : -1))
        tick();
    // A crash has no meaningful exit code and is reported as 1. The code is that of the first
    // program; later restarts do not alter it.
    const int code = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : 1;

    // "x" ends the program and starts it again in the same folder: the folder
    // goes only when no process has worked in it for a moment.
    int quiet = 0;
    // Three empty looks in a row, 300 ms apart, bridge the gap between one program ending and its
    // successor starting. A process found sets the count back to 0, and `tick` keeps rebuilding
    // for the restarted game.
    while (quiet < 3) {
        quiet = processesIn(folder).empty() ? quiet + 1 : 0;
        tick();
        QThread::msleep(300);
    }
    removeFolder();
    return code;
}

} // namespace kel::story
