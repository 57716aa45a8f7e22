#pragma once
// A story source to start from: three scenes, an item given and used, the
// ending, and placeholder media made on the spot.
#include <string>

namespace kel::story {

// Writes the skeleton story into `dir` (story.txt and media/). Fails with
// kel::Error when `dir` exists and is not an empty folder, or when a file cannot
// be made; a folder it made is then taken away again. Needs a QGuiApplication
// (the pictures carry their scene's title) and the MP3 encoder "lame".
void newStory(const std::string& dir);

} // namespace kel::story
