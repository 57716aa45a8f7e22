#pragma once
// A folder the program can play in, made from a game folder that may be
// read-only (an installed game, or an author's game folder that must not be
// touched). Used by the installed launcher for the player's own folder and by
// the story tool's "play".
#include <filesystem>
#include <string>

namespace kel {

// Makes `player` (and its parent folders) if needed, then brings it up to date
// with `source`:
//  - every file of `source` except Config.ini and Data/02_s.dat is a symbolic
//    link to the file in `source`, in the same relative place (Scripts/, Data/,
//    ...: the folders themselves are real folders); files new in `source` are
//    linked, and links in `player` that point into `source` at a file that is
//    gone are removed;
//  - Config.ini and Data/02_s.dat are the player's own files: copied from
//    `source` only when missing in `player`, never overwritten;
//  - the program file `program` is linked as the fixed program file name, so
//    the return to the menu finds it by that name in `player`.
// Temp/ and any other file of the player's own are left alone. On Windows,
// where a user makes no symbolic links, each of the game's files is a hard link
// to it (a copy where the file system has none), brought up to date when the
// game's file is replaced, and a file of `player` that `source` no longer has is
// removed (besides Config.ini, Data/02_s.dat and Temp/, such a folder holds
// nothing of the player's own). A failure stops there and comes out as
// kel::Error, its message one line naming the path that failed and the
// system's reason.
void makePlayFolder(const std::filesystem::path& source,
                           const std::filesystem::path& player,
                           const std::filesystem::path& program);

} // namespace kel
