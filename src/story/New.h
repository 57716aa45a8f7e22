#pragma once
// A story source to start from: three scenes, an item given and used, the
// ending, and placeholder media made on the spot.
#include <QString>
#include <filesystem>
#include <string>

namespace kel::story {

struct SourceScene;

// A placeholder picture for the scene, 703 x 296, its title and number drawn
// on a gradient of the hue (0..359), written as JPEG. Needs a QGuiApplication.
void drawPlaceholderPicture(const std::filesystem::path& file, const SourceScene& scene, int hue);

// Writes the skeleton story into `dir` (story.txt and media/). Fails with
// kel::Error when `dir` exists and is not an empty folder, or when a file cannot
// be made; a folder it made is then taken away again. Needs a QGuiApplication
// (the pictures carry their scene's title). The placeholder sounds are made with
// the MP3 encoder "lame", or are silence where it is not installed: the note
// returned then says so and names what to install (empty otherwise).
QString newStory(const std::string& dir);

} // namespace kel::story
