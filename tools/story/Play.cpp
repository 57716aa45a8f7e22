/*
 * Turns the play command's arguments into a PlayRequest, checks it against the game folder, and
 * runs the program in a temporary folder of its own. play checks the request before it creates
 * anything, then writes the save slot, fills the folder, starts the program and polls /proc until
 * the folder is idle. Refusals and failed set-up steps leave through fail, and once the folder
 * exists each of those ways out removes it first. The folder outlives the first process, because
 * the program may restart itself there.
 */
#include "Play.h"

#include "Story.h"

#include "game/GameFiles.h"
#include "game/PlayFolder.h"
#include "game/Session.h"
#include "platform/Errors.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// Lets "0" through, so callers must refuse it where it has no meaning. Nine digits at most keep
// the value within an int (999999999), and an empty text fails the match.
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
// Does no more than set a flag, which is about all a signal handler may do. Having a handler at
// all is what keeps kelstory running to the clean-up in play.
void onInterrupt(int) { g_interrupted = 1; }

} // namespace

// Reads the arguments in one pass. "game --from 3 --items 1,3" gives game "game", from 3 and items
// {1, 3}. A repeated --from replaces the earlier one, while a repeated --items adds to the list.
PlayRequest parsePlayArguments(const QStringList& args)
{
    PlayRequest r;
    // PlayRequest::from starts at 1, so the value alone cannot tell a missing --from from "--from
    // 1".
    bool haveFrom = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--from" || a == u"--items") {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(a));
            const QString v = args[++i];
            if (a == u"--from") {
                r.from = positive(v, QStringLiteral("--from"));
                if (r.from == 0)
                    fail(QStringLiteral("--from needs a scene number of 1 or more"));
                haveFrom = true;
            } else {
                // Empty parts are kept so that "1,,3" is refused as not a number instead of
                // quietly passing as 1 and 3. Spaces around a number are allowed.
                for (const QString& item : v.split(u',', Qt::KeepEmptyParts))
                    r.items.push_back(positive(item.trimmed(), QStringLiteral("--items")));
            }
        } else if (a.startsWith(QStringLiteral("--"))) {
            fail(QStringLiteral("unknown option %1").arg(a));
        } else if (r.game.empty()) {
            r.game = a.toStdString();
        } else {
            fail(QStringLiteral("one game folder only, not also \"%1\"").arg(a));
        }
    }
    if (r.game.empty())
        fail(QStringLiteral("play needs a game folder"));
    if (!haveFrom)
        fail(QStringLiteral("play needs --from <scene>"));
    return r;
}

// Items are dropped for the first scene, which is why checkPlayRequest refuses that combination
// beforehand.
std::string playSlot(int from, const std::vector<int>& items)
{
    if (from == kel::kFirstScene)
        return Session::emptySlotBytes();
    return Session::slotBytes(from, items);
}

// Tests run from the folder to the descriptor to the items, so the message names the first
// obstacle. The error_code forms make an unreachable path count as absent instead of throwing a
// filesystem_error that is no kel::Error.
void checkPlayRequest(const PlayRequest& r)
{
    const fs::path game(r.game);
    std::error_code ec;
    if (!fs::is_directory(game, ec))
        fail(QStringLiteral("%1: no such game folder").arg(q(game)));
    const fs::path descriptor = game / gamefiles::scenePath(r.from, gamefiles::ScenePart::Descriptor);
    if (!fs::is_regular_file(descriptor, ec))
        fail(QStringLiteral("scene %1 has no descriptor %2, so the game cannot open it")
                 .arg(r.from).arg(q(descriptor)));
    // Also catches the item 0 that parsing accepts.
    for (int item : r.items)
        if (item < 1 || item > kItemCount)
            fail(QStringLiteral("there is no item %1: items are numbered 1 to %2").arg(item).arg(kItemCount));
    if (r.from == 1 && !r.items.empty())
        fail(QStringLiteral("scene 1 is played as a new game, which starts with no items; "
                            "name another scene to hold items"));
}

// KEL_PROGRAM is returned without looking at the disk. A wrong value therefore reaches play, which
// names it in its error, and no other program is silently used instead. An empty variable counts
// as unset.
fs::path programBesideTool(const fs::path& toolDir)
{
    if (const char* env = std::getenv("KEL_PROGRAM"); env && *env)
        return fs::path(env);
    std::error_code ec;
    for (const fs::path& p : {toolDir / ".." / ".." / gamefiles::kProgramFile,
                              toolDir / ".." / "lib" / "kelvarra" / gamefiles::kProgramFile}) {
        if (fs::is_regular_file(p, ec))
            return fs::canonical(p, ec);
    }
    return {};
}

// The kernel reports working directories with links resolved, so `dir` is resolved too before the
// texts are compared.
std::vector<long> processesIn(const fs::path& dir)
{
    std::vector<long> out;
    std::error_code ec;
    const fs::path want = fs::weakly_canonical(dir, ec);
    const std::string wanted = want.string();
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        // Process folders have all-digit names. This passes over entries such as "self", which
        // would list this process a second time, and makes the stol below sound.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code rec;
        const fs::path cwd = fs::read_symlink(e.path() / "cwd", rec);
        // The process may have ended since the listing, or belong to another user; either way it
        // is left out.
        if (rec)
            continue;
        const std::string c = cwd.string();
        // The slash test keeps siblings apart: for "/tmp/a", "/tmp/a/Data" matches and "/tmp/ab"
        // does not.
        if (c == wanted || (c.size() > wanted.size() && c.compare(0, wanted.size(), wanted) == 0
                            && c[wanted.size()] == '/'))
            out.push_back(std::stol(name));
    }
    return out;
}

int play(const PlayRequest& r, const fs::path& program)
{
    checkPlayRequest(r);
    std::error_code ec;
    if (program.empty() || !fs::is_regular_file(program, ec))
        fail(QStringLiteral("the program file is not beside kelstory (%1); KEL_PROGRAM can name it")
                 .arg(program.empty() ? QStringLiteral("looked in ../../ and ../lib/kelvarra/") : q(program)));

    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/kelstory-play-XXXXXX"));
    if (!tmp.isValid())
        fail(QStringLiteral("no temporary folder to play in: %1").arg(tmp.errorString()));
    tmp.setAutoRemove(false);   // removed below, once nothing runs in it
    const fs::path folder = fs::canonical(tmp.path().toStdString(), ec);

    auto removeFolder = [&] {
        std::error_code rec;
        fs::remove_all(folder, rec);
    };
    // Automatic removal is off, so an exception during set-up has to take the half-made folder
    // away before it travels on.
    try {
        // The slot first: the play folder keeps its own and takes none from the game.
        fs::create_directories(folder / "Data", ec);
        {
            std::ofstream slot(folder / gamefiles::kSaveSlot, std::ios::binary | std::ios::trunc);
            slot << playSlot(r.from, r.items);
            // Closing flushes the buffer, so a full disk shows in the stream's state before it is
            // tested. A failed create_directories above comes to light here as well.
            slot.close();
            if (!slot)
                fail(QStringLiteral("%1: cannot be written").arg(q(folder / gamefiles::kSaveSlot)));
        }
        // Absolute paths, because a relative link target would be resolved from the link's own
        // place and not from the current directory. An empty string means success.
        const std::string error = makePlayFolder(fs::absolute(r.game), folder, fs::absolute(program));
        if (!error.empty())
            fail(QString::fromStdString(error));
    } catch (...) {
        removeFolder();
        throw;
    }

    // Set before the start, so that there is no moment when the game runs and an interrupt would
    // end kelstory with the folder still there.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    std::signal(SIGHUP, onInterrupt);

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.setWorkingDirectory(q(folder));
    game.start(q(folder / gamefiles::kProgramFile), {});
    if (!game.waitForStarted(10000)) {
        const QString why = game.errorString();
        removeFolder();
        fail(QStringLiteral("%1: the program does not start: %2").arg(q(program), why));
    }
    std::fprintf(stderr, "kelstory: playing in %s\n", folder.string().c_str());
    // No time limit: a game lasts as long as the player likes. A crash is reported as exit code 1.
    game.waitForFinished(-1);
    const int code = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : 1;

    // "x" ends the program and starts it again in the same folder: the folder
    // goes only when no process has worked in it for a moment.
    int quiet = 0;
    // Three empty looks in a row, 300 ms apart, are needed; one process seen sets the count back
    // to 0. Empty, empty, busy thus calls for three more empty looks. This bridges the gap between
    // the old process ending and its successor appearing.
    while (quiet < 3) {
        quiet = processesIn(folder).empty() ? quiet + 1 : 0;
        QThread::msleep(300);
    }
    removeFolder();
    return code;
}

} // namespace kel::story
