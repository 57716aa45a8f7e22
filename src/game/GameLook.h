#pragma once
// The game around the scenes as its author gave it: the title, the intro's
// lines and picture, the help text, the credits' author line, links and the
// lines naming the tool, place and year, the splash and menu backgrounds and
// the final scene's strip. Each part is empty when the game folder does not
// have it, and the built-in one is shown; the credits are all the folder's own
// once it has a game.ini, so a line it does not give stays empty there.
#include <QString>
#include <QStringList>

namespace kel {

struct GameLook {
    bool info = false;        // the folder has its own game.ini: the credits are its own
    QString title;            // the application's and the scene window's title
    QStringList introLines;   // the scrolling intro, a line each
    QString helpText;         // the help's memo
    QString author;           // the credits' author line
    QString mailLink;         // "mailto:<address>", only for an address that is one
    QString webLink;          // an https: address
    QString tool;             // the credits' line naming what the game is made with
    QString place;            // the credits' place of making, as the author writes it
    QString year;             // the credits' year, as the author writes it
    // Paths of the pictures the folder has, relative to it.
    QString introPicture;
    QString splashPicture;
    QString menuPicture;
    QString finalStrip;
};

// The longest texts the game takes from a folder (bigger files are not an
// author's text and are left aside).
inline constexpr qint64 kLookTextLimit = 256 * 1024;

// Reads the look from the game folder (the working directory). A file that is
// missing, unreadable, empty or too big counts as not given.
GameLook readGameLook();

// Helpers shared with the story tool: the link an address opens ("" when it is
// none the game opens: a plain mail address or a mailto: one; https: only).
QString mailLinkOf(const QString& address);
QString webLinkOf(const QString& address);

} // namespace kel
