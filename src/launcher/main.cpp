// kelvarra: starts the installed game in the player's own game folder.
//
// The installed tree cannot be written, and the game writes its settings, its
// save slot and its scratch files into the folder it plays in. So the player
// gets a folder of their own, $XDG_DATA_HOME/kelvarra (~/.local/share/kelvarra
// by default), holding links to the installed game files and the program, and
// their own Config.ini and save slot. The program is then started there.
//
// The program and the game data are found relative to this file, so the whole
// installed tree may be moved. The launcher stays for the whole game, the
// program's restarts of itself included, and ends with the game's status
// (RunGame.h).
#include "game/GameFiles.h"
#include "game/PlayFolder.h"
#include "platform/Errors.h"
#include "launcher/RunGame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kel::launcher {

namespace {

constexpr const char* kName = "kelvarra";

// The synopsis, also the line said when the command line is wrong.
constexpr const char* kSynopsis = "Usage: kelvarra [--help] [--version] [TOOLKIT-OPTION]...\n";

void printUsage()
{
    std::fputs(kSynopsis, stdout);
    std::printf(
        "Start Kelvarra, a night quest game of pictures and text, in the player's own\n"
        "game folder: $XDG_DATA_HOME/kelvarra (when XDG_DATA_HOME is unset,\n"
        "~/.local/share/kelvarra). That folder keeps the settings (%s) and the\n"
        "saved game (%s); the game's scenes, pictures and music are linked\n"
        "from the installed game and follow its updates.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this text and end\n"
        "      --version  show the version and end\n"
        "\n"
        "The toolkit's own options, with a single dash (-platform NAME,\n"
        "-display DISPLAY, ...), are passed to the game.\n",
        kel::gamefiles::kConfig, kel::gamefiles::kSaveSlot);
}

// Says what failed on standard error; returns the status the launcher ends with.
int reportFailure(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", kName, line.c_str());
    return 1;
}

// This program's own file, links resolved: the installed tree is found beside it.
fs::path selfFile(std::error_code& ec)
{
    return fs::canonical("/proc/self/exe", ec);
}

// The player's folder by the base directory rules: XDG_DATA_HOME only when it is
// an absolute path, otherwise HOME/.local/share.
bool playerFolder(fs::path& out, std::string& why)
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) {
        out = fs::path(data) / kName;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        why = "cannot find the player's home folder: HOME is not set";
        return false;
    }
    if (!fs::path(home).is_absolute()) {
        why = std::string("cannot use the home folder \"") + home + "\": it is not an absolute path";
        return false;
    }
    out = fs::path(home) / ".local/share" / kName;
    return true;
}

} // namespace

} // namespace kel::launcher

int main(int argc, char** argv)
{
    using namespace kel::launcher;
    std::vector<std::string> pass;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            printUsage();
            return 0;
        }
        if (a == "--version") {
            std::printf("%s %s\n", kName, KEL_VERSION);
            return 0;
        }
        if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "%s: unknown option %s\n", kName, a.c_str());
            std::fputs(kSynopsis, stderr);
            return 2;
        }
        pass.push_back(a);
    }

    std::error_code ec;
    const fs::path self = selfFile(ec);
    if (ec)
        return reportFailure("cannot find this program's own file: " + ec.message());
    const fs::path bin = self.parent_path();
    const fs::path program = (bin / KEL_BIN_TO_PROGRAM / kel::gamefiles::kProgramFile).lexically_normal();
    const fs::path game = (bin / KEL_BIN_TO_GAME).lexically_normal();

    fs::path player;
    std::string why;
    if (!playerFolder(player, why))
        return reportFailure(why);

    try {
        kel::makePlayFolder(game, player, program);
    } catch (const kel::Error& e) {
        return reportFailure("cannot make the game folder " + player.string() + ": " + e.what());
    }

    if (::chdir(player.c_str()) != 0)
        return reportFailure("cannot enter the game folder " + player.string() + ": " + std::strerror(errno));

    // The program is started by its link in the player's folder: the return to
    // the menu restarts it by that name there.
    const std::string link = (player / kel::gamefiles::kProgramFile).string();
    std::vector<std::string> args{link};
    args.insert(args.end(), pass.begin(), pass.end());
    const int status = runGame(link, args, why);
    if (status < 0)
        return reportFailure("cannot start " + link + ": " + why);
    return status;
}
