// Whole-file writes and what they leave in the target's folder: nothing on
// success, and what a write cut short leaves is removed later, only when it is
// the writer's own and a minute old.
#include "TestSupport.h"

#include "platform/Files.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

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
    const std::time_t then = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::minutes(2));
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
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
            {t + ".~deadbeef", Kind::LinkToStaleFile, true, false},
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
