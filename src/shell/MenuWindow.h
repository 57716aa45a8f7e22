#pragma once
// The main menu with its intro. It shows what it is told (the sound entry's
// caption, the intro) and reports the player's choices as signals; what a
// choice leads to (a new game's music, a saved game, the scene window, the
// credits, the end) is the owner's.
//
// Widgets carry object names that say what each control is ("newGame" …
// "exit", "intro", "introText", ...), for the accessibility tree and the tests.
#include "present/Borderless.h"
#include "present/LazyPicture.h"

#include <QTimer>
#include <array>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace kel {

class KLabel;
class KeyedImage;

class MenuWindow : public Borderless<QWidget> {
    Q_OBJECT
public:
    // `background`: a picture of the built-in one's size, cut to its outline,
    // the entries drawn over it (empty: the built-in picture).
    explicit MenuWindow(const QString& background = {}, QWidget* parent = nullptr);

    // The intro's story lines and picture instead of the built-in ones.
    void setIntroText(const QStringList& lines);
    void setIntroPicture(const QString& path);

    // The sound entry offers the opposite of `soundOn`: "Выключить звук" while
    // the sound is on, "Включить звук" while it is off.
    void showSoundSetting(bool soundOn);
    // The intro covers the window: the story's text from its start, scrolling
    // up a pixel every 300 ms, and the figure cycling through its frames every
    // 700 ms. It stays until the owner takes the menu away. A reader hears it
    // whole as it starts, and the window is named after it.
    void showIntro();
    // The scroll and the figure stop (the game takes over).
    void stopIntro();

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    void newGameAsked();         // "Новая игра"
    void loadAsked();            // "Загрузить игру"
    void soundSwitchAsked();     // the sound entry
    void helpAsked();            // "Помощь"
    void exitAsked();            // "Выход", or the window manager's close
    void introSkipped();         // a right-click on the intro

protected:
    void closeRequested() override;
    void showEvent(QShowEvent* e) override;
    // Down and Up choose among the entries (the chosen one takes the focus, so
    // a reader names it), Enter takes the chosen one; while the intro stands,
    // Enter, Space and Escape skip it.
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab: as Down and Up.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeEntries();
    std::array<KLabel*, 5> entries() const { return {m_newGame, m_loadGame, m_sound, m_help, m_exit}; }
    // The entry the keys have chosen (0 ... 4; -1: none), marked in the pointer's red.
    void choose(int entry);
    void makeIntro();
    void scrollTick();
    void figureTick();

    QLabel* m_background = nullptr;
    KLabel* m_newGame = nullptr;
    KLabel* m_loadGame = nullptr;
    KLabel* m_sound = nullptr;
    KLabel* m_help = nullptr;
    KLabel* m_exit = nullptr;
    int m_chosen = -1;

    QWidget* m_intro = nullptr;             // the intro layer, black, over everything
    KeyedImage* m_introPicture = nullptr;
    KeyedImage* m_figure = nullptr;
    LazyImage m_figureStrip;           // the figure's seven frames side by side
    KLabel* m_skipHint = nullptr;
    QWidget* m_textViewport = nullptr;      // clips the scrolling text
    QWidget* m_scrollingText = nullptr;     // carries the text; moves up as it scrolls
    QPlainTextEdit* m_introText = nullptr;

    // The scroll: the text's top inside its viewport, 140 at the start, one
    // pixel less a tick, for as long as the intro stands.
    static constexpr int kIntroScrollStart = 140;
    int m_introScroll = kIntroScrollStart;
    QTimer m_scrollTimer;
    // The figure: the strip's offset of the next frame (0, -123, … -738) and the
    // ticks since the first frame; after the seventh frame one tick holds it,
    // then the cycle starts again.
    int m_figureOffset = 0;
    int m_figureTicks = 0;
    QTimer m_figureTimer;
};

} // namespace kel
