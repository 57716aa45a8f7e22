#pragma once
// What a player would see go wrong in a game folder that the program does not
// refuse: action captions cut off by the panel's edge, pictures that are fitted
// into the picture area, narratives that need scrolling, RTF the view ignores.
#include <QStringList>
#include <string>

namespace kel::story {

// The room an action caption has from its left edge to the scene panel's right edge.
inline constexpr int kCaptionRoom = 305;
// The picture area of the scene window.
inline constexpr int kPictureWidth = 703;
inline constexpr int kPictureHeight = 296;

// The narrative's height as the scene window lays it out, in pixels, and the
// height of one body line. Fails like the view does on bytes it cannot show.
struct NarrativeHeight {
    int height = 0;
    int line = 0;
};
NarrativeHeight measureNarrative(const std::string& bytes);

// The RTF features in `bytes` that the narrative view does not show, named for
// the author ("embedded picture (\pict)"); empty when there are none.
QStringList ignoredRtf(const std::string& bytes);

// Every warning about the folder, "<file>: <what>". Needs a QGuiApplication
// for the fonts. Scenes whose files are broken are left to the check's errors.
QStringList storyWarnings(const std::string& gameDir);

} // namespace kel::story
