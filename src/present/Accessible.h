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
// A window marked an alert is an alert message whose description is its text.
#include <QObject>
#include <QString>

class QWidget;

namespace kel::access {

// The factory, once for the program.
void install();
// `window` is one of the game's windows (its own and its controls'
// interfaces come from here).
void markWindow(QWidget* window);
void markAlert(QWidget* window);
// `control` (a KLabel or KeyedImage) is a push button; `name`: what a reader
// calls it (empty: its caption).
void markButton(QWidget* control, const QString& name = {});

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
};

} // namespace kel::access
