#pragma once
// The files the story tool reads and writes, shared by its parts: whole files,
// the game folder's file names, and the test a text must pass to become the
// game's Windows-1251.
#include "Story.h"

#include <QString>
#include <filesystem>
#include <string>

namespace kel::story {

std::string readWhole(const std::filesystem::path& p);
void writeWhole(const std::filesystem::path& p, const std::string& bytes);
// Copies `from` over `to`; fails naming `from` when it is missing.
void copyInto(const std::filesystem::path& from, const std::filesystem::path& to);

// Fails at `where` ("<file>:<line>: ") when `text` holds a character
// Windows-1251 has no byte for.
void needCp1251(const QString& text, const QString& where);

// A scene's file as the game folder names it ("Scripts/12-1.scrp"); part 1 to 4.
QString sceneFile(int n, int part);
// That file in the game folder `game`.
std::filesystem::path scenePath(const std::filesystem::path& game, int n, int part);
// One of the game folder's fixed files (game/GameFiles.h), in the game folder `game`.
std::filesystem::path gamePath(const std::filesystem::path& game, const char* name);

} // namespace kel::story
