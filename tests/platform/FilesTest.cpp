// Whole-file writes and staging copies, and what they leave in the target's
// folder: nothing on success, and what a write cut short leaves is removed
// later, only when it is the writer's own and a minute old. Paths with letters
// outside ASCII name the very folders and files they say.
#include "TestSupport.h"

#include "game/GameFiles.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <windows.h>
#endif

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kel::test::ScratchDir;

namespace {

// The targets the game writes: one in the working directory, one in a folder.
const char* const kTargets[] = {"Config.ini", "Data/02_s.dat"};

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Sets the entry's own modification time (a link's, not its file's) two minutes back.
void ageTwoMinutes(const fs::path& p)
{
#ifndef _WIN32
    const std::time_t then = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::minutes(2));
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
#else
    // (The library's own setting of a time refuses folders there.)
    const HANDLE h = ::CreateFileW(p.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << p;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= 2ull * 60 * 10000000;   // 100 ns steps
    const FILETIME then{t.LowPart, t.HighPart};
    const bool set = ::SetFileTime(h, nullptr, &then, &then);
    ::CloseHandle(h);
    ASSERT_TRUE(set) << p;
#endif
}

} // namespace

TEST(WriteFileAtomic, LeavesOnlyTheTargetWithTheNewBytes)
{
    for (const char* target : kTargets) {
        SCOPED_TRACE(target);
        ScratchDir dir;
        dir.write(target, "Sound=1\r\n");
        kel::files::writeFileAtomic(target, "Sound=0\r\nShowLnk=1\r\n");
        EXPECT_EQ(dir.read(target), "Sound=0\r\nShowLnk=1\r\n");
        const fs::path path(target);
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        EXPECT_EQ(namesIn(folder), std::set<std::string>{path.filename().string()});
    }
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheWritersOwnThatAreAMinuteOld)
{
    enum class Kind { File, Folder, LinkToStaleFile };
    struct Entry {
        std::string name;   // in the target's folder
        Kind kind;
        bool stale;         // modified two minutes ago, otherwise just now
        bool removed;
    };
    for (const char* target : kTargets) {
        SCOPED_TRACE(target);
        ScratchDir dir;
        const fs::path path(target);
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        const std::string t = path.filename().string();
        const std::vector<Entry> entries = {
            {t, Kind::File, true, false},
            {t + ".~0badf00d", Kind::File, true, true},
            {t + ".~9e3779b9", Kind::File, true, true},
            {t + ".~89abcdef", Kind::File, false, false},       // another instance may be writing it
            {t + ".~1234567", Kind::File, true, false},         // seven digits
            {t + ".~123456789", Kind::File, true, false},       // nine digits
            {t + ".~1234567g", Kind::File, true, false},
            {t + ".~1234ABCD", Kind::File, true, false},        // the writer's digits are lower case
            {t + ".~12345678.bak", Kind::File, true, false},
            {"x" + t + ".~12345678", Kind::File, true, false},
            {"other.~12345678", Kind::File, true, false},
            {"linked.dat", Kind::File, true, false},
            {t + ".~00000000", Kind::Folder, true, false},
#ifndef _WIN32
            // (A Windows user may not make symbolic links.)
            {t + ".~deadbeef", Kind::LinkToStaleFile, true, false},
#endif
        };
        for (const Entry& e : entries) {
            const fs::path p = folder / e.name;
            switch (e.kind) {
            case Kind::File: dir.write(p.string(), "old bytes"); break;
            case Kind::Folder: fs::create_directories(p); break;
            case Kind::LinkToStaleFile: fs::create_symlink("linked.dat", p); break;
            }
            if (e.stale)
                ageTwoMinutes(p);
        }

        kel::files::removeStaleTemporaries(target);

        for (const Entry& e : entries) {
            std::error_code ec;
            EXPECT_EQ(fs::exists(fs::symlink_status(folder / e.name, ec)), !e.removed) << e.name;
        }
        EXPECT_EQ(dir.read(target), "old bytes");
    }
    ScratchDir empty;
    EXPECT_NO_THROW(kel::files::removeStaleTemporaries("Missing/02_s.dat"));
}

TEST(RemoveStaleTemporaries, InTheTemporaryFolderOnlyTheStagedFilesOwn)
{
    ScratchDir dir;
    struct Entry {
        std::string name;   // in Temp
        bool removed;
    };
    const std::vector<Entry> entries = {
        {"MainMusic.mid.~0badf00d", true},
        {"Intro.mp3.~12345678", true},
        {"GangstersParadise.mp3.~9e3779b9", true},
        {"Picture_12.jpg.~abcdef01", true},
        {"Sound_3.mp3.~00000000", true},
        {"Sound_3.mp3", false},             // a staged copy itself
        {"Picture_x.jpg.~abcdef01", false},
        {"Sound_.mp3.~abcdef01", false},
        {"Picture_12.png.~abcdef01", false},
        {"notes.txt.~abcdef01", false},     // somebody else's
        {"MainMusic.mid.~1234567", false},
    };
    for (const Entry& e : entries) {
        dir.write("Temp/" + e.name, "bytes");
        ageTwoMinutes(fs::path("Temp") / e.name);
    }
    dir.write("Temp/Picture_7.jpg.~fedcba98", "bytes");   // just made: another instance's

    kel::files::removeStaleTemporariesIn(kel::gamefiles::kTempDir, kel::gamefiles::isStagedName);

    for (const Entry& e : entries)
        EXPECT_EQ(dir.exists("Temp/" + e.name), !e.removed) << e.name;
    EXPECT_TRUE(dir.exists("Temp/Picture_7.jpg.~fedcba98"));
}

// Staging copies the same source again over its earlier copy (a scene shown
// twice), and another source over it: each time only the copy stays, with the
// source's bytes. Two names of one file must not meet in a rename, which on
// some systems does nothing and leaves the new name behind.
TEST(StagingCopy, ReplacesTheEarlierCopyAndLeavesNothingBeside)
{
    ScratchDir dir;
    dir.write("Scripts/5-2.scrp", "picture five");
    dir.write("Scripts/6-2.scrp", "picture six");
    fs::create_directory("Temp");
    for (const char* from : {"Scripts/5-2.scrp", "Scripts/5-2.scrp", "Scripts/6-2.scrp"}) {
        SCOPED_TRACE(from);
        EXPECT_TRUE(kel::files::copyFile(from, "Temp/Picture_5.jpg"));
        EXPECT_EQ(dir.read("Temp/Picture_5.jpg"), dir.read(from));
        EXPECT_EQ(namesIn("Temp"), std::set<std::string>{"Picture_5.jpg"});
    }
    EXPECT_EQ(dir.read("Scripts/5-2.scrp"), "picture five");
    EXPECT_FALSE(kel::files::copyFile("Scripts/missing.scrp", "Temp/Picture_5.jpg"));
    EXPECT_EQ(namesIn("Temp"), std::set<std::string>{"Picture_5.jpg"});
}

#ifdef _WIN32
// Windows keeps the name of a file that is open: a copy the player still holds
// is not replaced, and nothing is left beside it for the exit to stumble on.
TEST(StagingCopy, LeavesACopyThatIsOpenAsItIs)
{
    ScratchDir dir;
    dir.write("Scripts/5-4.scrp", "sound five");
    dir.write("Scripts/6-4.scrp", "sound six");
    fs::create_directory("Temp");
    ASSERT_TRUE(kel::files::copyFile("Scripts/5-4.scrp", "Temp/Sound_5.mp3"));
    std::FILE* held = ::_wfopen(L"Temp\\Sound_5.mp3", L"rb");   // as the mixer opens a track
    ASSERT_NE(held, nullptr);
    for (const char* from : {"Scripts/5-4.scrp", "Scripts/6-4.scrp"}) {
        EXPECT_FALSE(kel::files::copyFile(from, "Temp/Sound_5.mp3"));
        EXPECT_EQ(namesIn("Temp"), std::set<std::string>{"Sound_5.mp3"});
    }
    std::fclose(held);
    EXPECT_EQ(dir.read("Temp/Sound_5.mp3"), "sound five");
    EXPECT_TRUE(kel::files::removeFile("Temp/Sound_5.mp3"));
    EXPECT_TRUE(kel::files::removeEmptyDir("Temp"));
}
#endif

// A folder and files named in Cyrillic letters, reached through every file
// service: they are found again under their own names by Qt, which lists the
// folder in its own way.
TEST(Paths, CyrillicNamesAreTheNamesOnDisc)
{
    ScratchDir dir;
    const QString folder = QStringLiteral("Сборка");
    const std::string f = folder.toStdString();
    EXPECT_EQ(kel::files::pathText(kel::files::fsPath(folder)), folder);
    EXPECT_EQ(kel::files::utf8Path(kel::files::fsPath(f + "/Игра.ini")), f + "/Игра.ini");
    EXPECT_EQ(kel::files::fsPath(f + "/Игра.ini"), kel::files::fsPath(folder + QStringLiteral("/Игра.ini")));

    ASSERT_TRUE(kel::files::makeDir(f));
    EXPECT_TRUE(kel::files::dirExists(f));
    kel::files::writeFileAtomic(f + "/Игра.ini", "Sound=1\r\n");
    kel::files::writeFileAtomic(f + "/Игра.ini", "Sound=0\r\n");
    EXPECT_TRUE(kel::files::fileExists(f + "/Игра.ini"));
    EXPECT_EQ(kel::files::readFile(f + "/Игра.ini"), "Sound=0\r\n");
    EXPECT_TRUE(kel::files::copyFile(f + "/Игра.ini", f + "/Копия.ini"));
    EXPECT_TRUE(kel::files::absolutePath(f + "/Копия.ini").endsWith(QDir::toNativeSeparators(folder + QStringLiteral("/Копия.ini"))));

    const QDir qt(QDir::current().filePath(folder));
    ASSERT_TRUE(qt.exists());
    EXPECT_EQ(qt.entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("Игра.ini"), QStringLiteral("Копия.ini")}));
    QFile copy(qt.filePath(QStringLiteral("Копия.ini")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("Sound=0\r\n"));
    copy.close();
    try {
        (void)kel::files::readFile(f + "/Нет.ini");
        ADD_FAILURE() << "a missing file was read";
    } catch (const kel::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Нет.ini"))) << e.what();
    }

    EXPECT_TRUE(kel::files::removeFile(f + "/Игра.ini"));
    EXPECT_TRUE(kel::files::removeFile(f + "/Копия.ini"));
    EXPECT_TRUE(kel::files::removeEmptyDir(f));
    EXPECT_FALSE(qt.exists());
}
