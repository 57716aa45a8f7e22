#pragma once
// What a player would see go wrong in a game folder that the program does not
// refuse: action captions cut off by the panel's edge, pictures that are fitted
// into the picture area, narratives that need scrolling, RTF the view ignores,
// descriptor lines whose key has a space beside it (so the game reads another key).
#include <QImage>
#include <QStringList>
#include <vector>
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

// The built-in pictures' sizes, which the game's windows are laid out for.
inline constexpr int kIntroPictureWidth = 600, kIntroPictureHeight = 328;
inline constexpr int kSplashWidth = 508, kSplashHeight = 200;
inline constexpr int kMenuWidth = 724, kMenuHeight = 571;
inline constexpr int kStripWidth = 2193, kStripHeight = 171;
// The menu's intro text box and the help's memo.
inline constexpr int kIntroTextWidth = 697;
inline constexpr int kHelpWidth = 441, kHelpHeight = 905;
// The width of a credits line the help window shows whole: the lines are
// centred on the 457 px sheet, whose first two pixels the viewport hides.
inline constexpr int kCreditsLineWidth = 453;

// How the intro's text box shows `lines`: for each line, how many lines it
// takes there (more than one: it wraps).
std::vector<int> introLineCounts(const QStringList& lines);
// The help text's height in its memo, in pixels.
int helpHeight(const QString& text);

// What the menu's background must show and does not: the entries and the frame
// lines that fall on its see-through colour, named for the author.
QStringList menuOutsideOutline(const QImage& menu);

// Warnings about the game around the scenes (Data/game.ini, the intro, the
// help, the shaped backgrounds and the strip), "<file>: <what>". Files that do
// not read are left to the check's errors.
QStringList lookWarnings(const std::string& gameDir);

// Every warning about the folder, "<file>: <what>". Needs a QApplication for
// the fonts and the game's text widgets. Scenes whose files are broken are left
// to the check's errors.
QStringList storyWarnings(const std::string& gameDir);

} // namespace kel::story
