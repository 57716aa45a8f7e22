#pragma once
// Application-wide set-up shared by the program and the tests.
#include "platform/GameFiles.h"

#include <QFont>
#include <QString>

namespace kel {

// The program file's fixed name: the self-restart starts it from the working directory.
inline constexpr const char* kProgramFile = gamefiles::kProgramFile;

// Maps the game's fonts onto the metric-compatible Liberation faces, sets the
// application title and stops Qt from quitting when the last window closes.
void initApplication();

// A font by the game's face name ("MS Sans Serif", "Times New Roman") at a pixel height.
QFont gameFont(const char* face, int pixelHeight, bool bold = false, bool italic = false, bool underline = false);

} // namespace kel
