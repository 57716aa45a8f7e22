#pragma once
// Application-wide set-up shared by the program and the tests.
#include <QFont>
#include <QString>

namespace kel {

// The command line the application is made with. On Windows, unless the
// command line ("-platform") or QT_QPA_PLATFORM names a platform, the
// toolkit's windows platform with FreeType as its font engine: the game's
// faces are then drawn and measured there as on Linux, pixel for pixel
// (Windows' own engines fit them to other pixels and, with the game's hinting,
// draw them heavier). The toolkit takes "-platform" out of the arguments
// again, so the game sees its own. Elsewhere argc and argv are returned as
// they are. The list lives as long as the program.
char** applicationArguments(int& argc, char** argv);

// Sets the application title, stops Qt from quitting when the last window closes and
// installs the standard error box as the shower of escaped errors.
void initApplication();

// The title the game goes by: the task bar's, the windows' and the error box's
// caption. "Kelvarra" unless the game folder names its own.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// A font by the game's face name ("MS Sans Serif", "Times New Roman") at a pixel
// height, in the program's own face for that name (gameFamily), never in an
// installed one of the same name. The first call registers the faces
// (registerGameFonts): the splash, the first window, draws no text, so the
// start waits for no font; every text the game lays out asks here first.
// `style` combines FontStyle's marks: FontStyle::Bold | FontStyle::Italic.
enum class FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };
constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(unsigned(a) | unsigned(b)); }
constexpr bool hasStyle(FontStyle style, FontStyle mark) { return (unsigned(style) & unsigned(mark)) != 0; }
QFont gameFont(const char* face, int pixelHeight, FontStyle style = FontStyle::Regular);

} // namespace kel
