// The playable folder made from a game folder: links, the player's own
// settings and save slot, the program file, and what a second run changes.
#include "game/PlayFolder.h"
#include "game/GameFiles.h"
#include "platform/Errors.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using kel::makePlayFolder;

namespace {

void put(const fs::path& p, const std::string& bytes) { kel::test::writeFile(p, bytes); }

// Makes the play folder; empty when it is made, else the failure's one line.
std::string failure(const fs::path& source, const fs::path& player, const fs::path& program)
{
    try {
        makePlayFolder(source, player, program);
    } catch (const kel::Error& e) {
        return e.what();
    }
    return {};
}
std::string get(const fs::path& p) { return kel::test::readFile(p); }

// Every entry below `root` that is not a folder, with what it is.
std::string listing(const fs::path& root)
{
    std::string out;
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const fs::path rel = e.path().lexically_relative(root);
        if (e.is_symlink())
            lines.push_back(rel.generic_string() + " -> " + fs::read_symlink(e.path()).string());
        else if (e.is_regular_file())
            lines.push_back(rel.generic_string() + " = " + get(e.path()));
    }
    std::sort(lines.begin(), lines.end());
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

class PlayFolder : public ::testing::Test {
protected:
    kel::test::ScratchDir dir;
    fs::path root = dir.path();
    fs::path game = root / "share/game";
    fs::path program = root / "lib/Kelvarra-program";
    fs::path player = root / "home/.local/share/kelvarra";

    void SetUp() override
    {
        put(game / "Config.ini", "Sound=1\n");
        put(game / "Data/01_s.dat", "menu music");
        put(game / "Data/02_s.dat", "empty slot");
        put(game / "Scripts/1.txt", "scene one");
        put(game / "Scripts/2.txt", "scene two");
        put(game / "Pictures/1.jpg", "picture");
        put(game / "Temp/MainMusic.mid", "scratch of the game folder");
        put(game / kel::gamefiles::kProgramFile, "program staged beside the game");
        put(program, "program");
    }

    std::string make() { return failure(game, player, program); }
};

#ifndef _WIN32
// (Symbolic links: Windows has the folder of hard links tested further down.)
TEST_F(PlayFolder, FreshFolderLinksTheGameAndCopiesTheOwnFiles)
{
    // An installed tree: nothing in it can be written.
    fs::permissions(game / "Config.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(game / "Data/02_s.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    ASSERT_EQ(make(), "");

    const std::string g = game.string();
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=1\n\n"
        "Data/01_s.dat -> " + g + "/Data/01_s.dat\n"
        "Data/02_s.dat = empty slot\n"
        "Kelvarra -> " + program.string() + "\n"
        "Pictures/1.jpg -> " + g + "/Pictures/1.jpg\n"
        "Scripts/1.txt -> " + g + "/Scripts/1.txt\n"
        "Scripts/2.txt -> " + g + "/Scripts/2.txt\n");
    for (const char* folder : {"Data", "Scripts", "Pictures"}) {
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(player / folder))) << folder;
    }
    // The player's copies can be written although the starting files cannot.
    for (const char* own : {"Config.ini", "Data/02_s.dat"}) {
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(player / own))) << own;
        EXPECT_NE(fs::status(player / own).permissions() & fs::perms::owner_write, fs::perms::none) << own;
        std::ofstream(player / own, std::ios::app) << "x";
        EXPECT_EQ(get(game / own).back(), own == std::string("Config.ini") ? '\n' : 't') << own;
    }
    EXPECT_EQ(get(player / "Kelvarra"), "program");
}

TEST_F(PlayFolder, SecondRunFollowsTheGameAndKeepsThePlayersFiles)
{
    ASSERT_EQ(make(), "");
    // The player plays: settings and save change, the program fills Temp, a note of their own.
    put(player / "Config.ini", "Sound=0\n");
    put(player / "Data/02_s.dat", "saved at scene 7");
    put(player / "Temp/MainMusic.mid", "music");
    put(player / "notes.txt", "mine");
    fs::create_symlink("/nowhere/of/mine", player / "my-link");

    // An update: a scene is gone, another is new, a picture is replaced, the
    // starting settings changed.
    fs::remove(game / "Scripts/2.txt");
    put(game / "Scripts/3.txt", "scene three");
    put(game / "Music/intro.mp3", "new folder");
    put(game / "Config.ini", "Sound=1\nShowLnk=1\n");

    ASSERT_EQ(make(), "");
    const std::string g = game.string();
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=0\n\n"
        "Data/01_s.dat -> " + g + "/Data/01_s.dat\n"
        "Data/02_s.dat = saved at scene 7\n"
        "Kelvarra -> " + program.string() + "\n"
        "Music/intro.mp3 -> " + g + "/Music/intro.mp3\n"
        "Pictures/1.jpg -> " + g + "/Pictures/1.jpg\n"
        "Scripts/1.txt -> " + g + "/Scripts/1.txt\n"
        "Scripts/3.txt -> " + g + "/Scripts/3.txt\n"
        "Temp/MainMusic.mid = music\n"
        "my-link -> /nowhere/of/mine\n"
        "notes.txt = mine\n");

    // Nothing to do the third time: the same folder, no error.
    const std::string before = listing(player);
    ASSERT_EQ(make(), "");
    EXPECT_EQ(listing(player), before);
}

TEST_F(PlayFolder, MovedGameFolderAndProgramAreFollowed)
{
    ASSERT_EQ(make(), "");
    // The whole prefix moves, and a scene went away with the move.
    const fs::path movedRoot = root / "opt";
    fs::create_directories(movedRoot);
    fs::rename(game, movedRoot / "game");
    fs::rename(root / "lib", movedRoot / "lib");
    game = movedRoot / "game";
    program = movedRoot / "lib/Kelvarra-program";
    fs::remove(game / "Scripts/2.txt");

    ASSERT_EQ(make(), "");
    const std::string g = game.string();
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=1\n\n"
        "Data/01_s.dat -> " + g + "/Data/01_s.dat\n"
        "Data/02_s.dat = empty slot\n"
        "Kelvarra -> " + program.string() + "\n"
        "Pictures/1.jpg -> " + g + "/Pictures/1.jpg\n"
        "Scripts/1.txt -> " + g + "/Scripts/1.txt\n");
}

TEST_F(PlayFolder, LeftoversOfAnEarlierLayoutOrAnInterruptedRunAreTidied)
{
    fs::create_directories(player / "Data");
    // A settings file that an older layout linked into the game folder, and a
    // save slot link pointing nowhere: both become the player's own copies.
    fs::create_symlink(game / "Config.ini", player / "Config.ini");
    fs::create_symlink(root / "gone/Data/02_s.dat", player / "Data/02_s.dat");
    // A program file copied in by hand: the name belongs to the program link.
    put(player / "Kelvarra", "old program copy");
    // Scratch entries of a run cut short.
    fs::create_symlink(game / "Scripts/1.txt", player / "Scripts.kel-link");
    put(player / "Config.ini.kel-copy", "half");
    // The game folder had a file where it now has a folder.
    fs::create_symlink(game / "Pictures", player / "Pictures");

    ASSERT_EQ(make(), "");
    const std::string g = game.string();
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=1\n\n"
        "Data/01_s.dat -> " + g + "/Data/01_s.dat\n"
        "Data/02_s.dat = empty slot\n"
        "Kelvarra -> " + program.string() + "\n"
        "Pictures/1.jpg -> " + g + "/Pictures/1.jpg\n"
        "Scripts/1.txt -> " + g + "/Scripts/1.txt\n"
        "Scripts/2.txt -> " + g + "/Scripts/2.txt\n");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(player / "Pictures")));
}

TEST_F(PlayFolder, WithoutAProgramTheGameFoldersOwnProgramFileIsLinked)
{
    ASSERT_EQ(failure(game, player, {}), "");
    EXPECT_EQ(fs::read_symlink(player / kel::gamefiles::kProgramFile), game / kel::gamefiles::kProgramFile);
    EXPECT_FALSE(fs::exists(player / "Temp/MainMusic.mid"));
}

#endif

TEST_F(PlayFolder, FolderThatCannotBeMadeIsNamedAndNothingIsLinked)
{
    put(root / "file-in-the-way", "x");
    put(root / "home-file", "x");
    struct Case {
        const char* what;
        fs::path source, player, program;
        fs::path named;    // the path the message must name
    };
    const Case cases[] = {
        {"file in the player folder's place", game, root / "file-in-the-way", program, root / "file-in-the-way"},
        {"file in a parent's place", game, root / "home-file/.local/share/kelvarra", program, root / "home-file"},
        {"no game folder", root / "missing", player, program, root / "missing"},
        {"game folder is a file", root / "file-in-the-way", player, program, root / "file-in-the-way"},
        {"no program file", game, player, root / "lib/none", root / "lib/none"},
        {"player folder inside the game folder", game, game / "Saves", program, game / "Saves"},
        {"game folder inside the player folder", game, root / "share", program, root / "share"},
    };
    for (const Case& c : cases) {
        const std::string failed = failure(c.source, c.player, c.program);
        EXPECT_NE(failed.find(c.named.lexically_normal().string()), std::string::npos) << c.what << ": " << failed;
        EXPECT_EQ(failed.find('\n'), std::string::npos) << c.what;
    }
    EXPECT_FALSE(fs::exists(player));
    EXPECT_FALSE(fs::exists(game / "Saves"));
    EXPECT_EQ(get(root / "file-in-the-way"), "x");
}

#ifdef _WIN32
// Windows: a user makes no symbolic links, so the game's files are second names
// of them (hard links), followed when the game's file is replaced; a file the
// game folder no longer has goes; the player's settings, slot and Temp stay.
TEST_F(PlayFolder, OnWindowsTheGamesFilesAreSecondNamesThatFollowTheGame)
{
    ASSERT_EQ(make(), "");
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=1\n\n"
        "Data/01_s.dat = menu music\n"
        "Data/02_s.dat = empty slot\n"
        "Kelvarra.exe = program\n"
        "Pictures/1.jpg = picture\n"
        "Scripts/1.txt = scene one\n"
        "Scripts/2.txt = scene two\n");
    EXPECT_TRUE(fs::equivalent(player / "Scripts/1.txt", game / "Scripts/1.txt"));
    for (const char* own : {"Config.ini", "Data/02_s.dat"})
        EXPECT_FALSE(fs::equivalent(player / own, game / own)) << own << " is the player's own copy";

    // The player plays; the game is updated: a scene replaced by a new file,
    // one gone, one new; a run cut short left its scratch entries.
    put(player / "Config.ini", "Sound=0\n");
    put(player / "Data/02_s.dat", "saved at scene 7");
    put(player / "Temp/MainMusic.mid", "music");
    put(game / "Scripts/1.txt.new", "scene one, rewritten");
    fs::rename(game / "Scripts/1.txt.new", game / "Scripts/1.txt");
    fs::remove(game / "Scripts/2.txt");
    put(game / "Scripts/3.txt", "scene three");
    put(player / "Scripts/4.txt.kel-link", "half");
    put(player / "Config.ini.kel-copy", "half");

    ASSERT_EQ(make(), "");
    EXPECT_EQ(listing(player),
        "Config.ini = Sound=0\n\n"
        "Data/01_s.dat = menu music\n"
        "Data/02_s.dat = saved at scene 7\n"
        "Kelvarra.exe = program\n"
        "Pictures/1.jpg = picture\n"
        "Scripts/1.txt = scene one, rewritten\n"
        "Scripts/3.txt = scene three\n"
        "Temp/MainMusic.mid = music\n");
    const std::string before = listing(player);
    ASSERT_EQ(make(), "");
    EXPECT_EQ(listing(player), before);
}
#endif

#ifndef _WIN32
TEST_F(PlayFolder, FolderWithoutWritePermissionIsAFailureNotACrash)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    fs::create_directories(player.parent_path());
    fs::permissions(player.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string failed = make();
    fs::permissions(player.parent_path(), fs::perms::owner_all);
    EXPECT_NE(failed.find(player.string()), std::string::npos) << failed;
}
#endif

} // namespace
