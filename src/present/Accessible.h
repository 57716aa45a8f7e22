#pragma once
// What a screen reader sees of the game's windows, through Qt's accessibility
// (its AT-SPI bridge on Linux). Every borderless window is in it (Borderless
// installs the factory and marks the window); inside a window:
// - a control marked a button (markButton) is a push button with one press
//   action, which does what the control's click does (KLabel::press,
//   KeyedImage::press); named by its accessible name, else its caption;
// - a text view (the narrative, the intro, the help) is read-only text whose
//   whole text can be read, named by its accessible name;
// - any other label with text is static text;
// - panels, frames, lines and pictures are not in the tree themselves: what
//   they carry belongs to the window;
// - hidden controls are left out, and so is everything beneath a shown panel
//   that covers its whole parent (the intro over the menu, the please-wait
//   panel over the scene).
// A window marked an alert is an alert message, read by its lines (static
// text without their leading spaces); it has no description, which a reader
// would say after them once more.
//
// What a reader says beyond the tree (all of it only while a reader listens,
// nothing of it painted):
// - speak() puts a notice in a window, which a reader says at once (it is
//   given the reader's focus, never the keys');
// - a text view has a reading position a reader follows (the caret it is told
//   of; none is drawn), which the arrow keys move line by line once keys or a
//   reader are in use (makeReadable); a line is one line of the text as it is
//   written (a paragraph of the narrative, a line of the help);
// - a text view may read a whole text other than the one it shows (the help
//   window's whole sheet in one text);
// - every text is in Russian: a reader is told so by the text's "language"
//   attribute, where it takes the language of its voice from.
#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace kel::access {

// The factory, once for the program.
void install();
// `window` is one of the game's windows (its own and its controls'
// interfaces come from here).
void markWindow(QWidget* window);
// Every control of `window` takes its interface from here (Qt's own for its
// label and text classes would come first), made anew while a reader listens
// (a reader keeps what it learnt of the hidden window); at each showing.
void adopt(QWidget* window);
void markAlert(QWidget* window);
// `control` (a KLabel or KeyedImage) is a push button; `name`: what a reader
// calls it (empty: its caption).
void markButton(QWidget* control, const QString& name = {});

// `control` is out of the tree (its text is read as part of another's).
void leaveOut(QWidget* control);
// The key that presses `control`, as a reader names it ("5").
void setKeyName(QWidget* control, const QString& key);

// Keys or a reader are in use: the windows then give the focus to what a
// reader should read.
bool inUse();

// A reader says `title` and `text` now: a notice in `window` (a notification
// that comes up unseen). Nothing while no reader listens, but the tests hear it.
void speak(QWidget* window, const QString& title, const QString& text = {});

// The reading position of a text view (a QTextEdit or QPlainTextEdit): an
// offset into the text a reader reads; its line comes into view.
int readingAt(const QWidget* view);
void setReadingAt(QWidget* view, int offset);
// The whole text a reader reads in `view` instead of the view's own (empty:
// its own again).
void setReadingText(QWidget* view, const QString& text);
QString readingText(const QWidget* view);
// Up / Down move the reading position of `view` by a line, Page Up / Page Down
// by eight, Home / End (also with Ctrl) to the first and last line, while the
// view has the focus; the view's own handling of those keys (a scroll) is
// left out.
void makeReadable(QWidget* view);
// The reading keys as makeReadable() takes them: true for a key taken.
bool moveReading(QWidget* view, const QKeyEvent* e);

// Tells a reader that `window` shows something new: a name-change and an alert
// event for the window (Qt sends them only while a reader listens).
void announce(QWidget* window);

// Every announcement, also while no reader listens (tests).
class Announcements : public QObject {
    Q_OBJECT
public:
    static Announcements& instance();
signals:
    void announced(QWidget* window);
    void spoken(QWidget* window, const QString& title, const QString& text);
};

} // namespace kel::access
