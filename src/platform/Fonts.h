#pragma once
// The game's own faces, Kelvarra Sans and Kelvarra Serif: Liberation Sans and
// Serif 2.1.5 renamed (assets/fonts/), carried in the program's resources and
// registered under family names no installed font has, so that the game's
// text, the artwork drawn with them and the story tool's measurements come out
// the same whatever fonts the machine has. This unit needs Qt Gui only: the
// picture generators use it too.
#include <QFont>
#include <QString>
#include <QStringView>

namespace kel {

inline constexpr char kSansFamily[] = "Kelvarra Sans";
inline constexpr char kSerifFamily[] = "Kelvarra Serif";

// The hinting every font of the game is made with: outlines fitted to the
// pixel rows only, so a glyph advances by the face's own width, not by a width
// rounded to whole pixels. A line then measures the same through every font
// engine (FreeType on Linux; Windows' own engines, which otherwise round each
// advance and set a line a few pixels wider, enough for a help line to wrap).
// On Linux it is the hinting Debian's font settings give anyway; a machine
// set to hint fully measures the game's lines as every other one then.
inline constexpr QFont::HintingPreference kGameHinting = QFont::PreferVerticalHinting;

// Registers the faces (regular, bold, italic, bold italic of each family) with
// the application's font database; later calls do nothing. Needs the
// QGuiApplication. Returns false when a face could not be registered (the
// resources are part of the program, so only a broken build gets there):
// text then falls to the system's faces.
bool registerGameFonts();

// The family a face named by the game or by a narrative's font table is drawn
// in. Serif faces ("Times New Roman", "Times", Liberation Serif, Georgia, ...)
// are drawn in Kelvarra Serif; monospaced and symbol faces ("Courier New",
// "Symbol", ...) are left to the system, which gives the empty string, since
// the program carries no such face; every other name, the Windows sans faces
// ("MS Sans Serif", "Arial") and faces the program does not know included, is
// drawn in Kelvarra Sans, so that a page measures the same on every machine.
// Names compare without regard to case, and a script suffix ("Arial CYR",
// "Times New Roman Cyr") goes with its face.
QString gameFamily(QStringView faceName);

} // namespace kel
