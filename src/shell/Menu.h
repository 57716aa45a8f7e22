#pragma once
// The main menu with its intro. What it starts (a new game, a saved game, the
// sound setting) is the session's; the hand-over to the scene window and the
// fatal route of a missing save slot are the program's, asked for by signals.
#include "present/Borderless.h"
#include "present/Controls.h"
#include "present/LazyPicture.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
namespace kel {
class KeyedImage;
class NoticeBox;
class Player;
class Session;
}

class TfrmMenu : public kel::Borderless<QWidget> {
    Q_OBJECT
public:
    TfrmMenu(kel::Session& session, kel::Player* player, QWidget* parent = nullptr);

    QLabel* imFon = nullptr;
    kel::KLabel* Label1 = nullptr;   // "Новая игра"
    kel::KLabel* Label2 = nullptr;   // "Загрузить игру"
    kel::KLabel* lbSound = nullptr;  // "Выключить звук" / "Включить звук": the session's setting
    kel::KLabel* Label4 = nullptr;   // "Помощь"
    kel::KLabel* lbExit = nullptr;   // "Выход"
    QWidget* Bevel1 = nullptr;
    QWidget* Bevel2 = nullptr;

    // Intro layer.
    QWidget* pnIntro = nullptr;
    kel::KeyedImage* imIntro = nullptr;
    kel::KeyedImage* Image1 = nullptr;
    kel::LazyImage Image2;                  // the figure's frame strip
    kel::KLabel* Label3 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QPlainTextEdit* mIntro = nullptr;
    kel::KTimer* Timer1 = nullptr;   // 300 ms, scrolls the story
    kel::KTimer* Timer2 = nullptr;   // 700 ms, animates the figure
    int IntroSpriteOffset = 0;

    // Routines run by code.
    QAction* RunGame = nullptr;
    // Given by the program: the message box.
    kel::NoticeBox* notices = nullptr;

    void loadSavedGame();            // "Загрузить игру"
    void toggleSound();              // lbSound click
    void newGame();                  // "Новая игра": the intro
    void showHelp();                 // "Помощь"
    void skipIntro();                // right-click on the intro: scene 1
    void scrollTick();               // Timer1
    void figureTick();               // Timer2
    void showSoundSetting();         // lbSound offers the opposite of the session's setting

    // Showing runs the show handler (the save slot) before the window comes up;
    // a fatal route inside it leaves the menu hidden.
    void setVisible(bool visible) override;

signals:
    // "Помощь": the credits are to be shown; they return once closed.
    void creditsRequested();
    // RunGame: the session's scene is to be shown in the menu's place. The
    // menu hides itself afterwards unless the program has ended.
    void sceneAsked();
    // The save slot is missing when the menu is about to show: the fatal route.
    void filesMissing();
    // "Выход" or the window manager's close: the program is to end.
    void exitAsked();

protected:
    void closeRequested() override;

private:
    void prepareShow();
    void runGame();
    void showSoundEntry(bool on);
    kel::Session& m_session;
    kel::Player* m_player;
};
