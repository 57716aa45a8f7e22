#pragma once
// The scene window: the session's current scene with its picture, narrative and
// actions, and a title bar carrying save, minimise and close. It shows what the
// owner tells it (showScene loads the session's scene, all of it, before the
// next painting) and reports the player's clicks as signals; what a click leads
// to is the owner's to decide. Showing and hiding the window load and empty
// nothing: a restore after minimising finds the scene as it was.
//
// Widgets carry the object names the game's controls are known by ("Act2",
// "lbSaveGame", "Pict", "Text", "imSprite", ...), for the accessibility tree.
#include "present/Borderless.h"
#include "present/Controls.h"
#include "game/Session.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace kel {
class PictureView;
class NarrativeView;
class FinalScene;
class KeyedImage;
class Player;
}

class SceneWindow : public kel::Borderless<QWidget> {
    Q_OBJECT
public:
    // `player` plays the scenes' sounds (may be null: no sound).
    SceneWindow(kel::Session& session, kel::Player* player, QWidget* parent = nullptr);

    // Empties the window, then loads the session's current scene into it, in this
    // order: the descriptor (Missing or Invalid end the load there and are
    // returned; an invalid descriptor still sets the picture's transparency),
    // the actions' captions, the picture (staged), the narrative, the sound
    // (with sound on), the scene's item grant, the final scene's start. A
    // failure of a later step (a picture that cannot be read) fails out of here
    // and leaves the steps after it undone. No event is processed on the way,
    // so no painting shows a half-loaded scene.
    kel::Session::Opening showScene();

    // The game's own name in the title bar; its own strip for the final scene.
    void setTitle(const QString& title);
    void setFinalStrip(const QString& path);

    // "x" was accepted and the program restarts shortly: the please-wait panel
    // covers the scene and the title bar's buttons go (a reader is told to
    // wait). Later close requests are ignored.
    void showPleaseWait();

    // "_": every visible window of the program is minimised.
    static void minimiseApplication();

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    // Action k of the scene was clicked; k is the descriptor's number, 2 … 4
    // ("act2" … "act4"), as Session::takeAction takes it.
    void actionChosen(int k);
    // "Использовать предмет...": the inventory is asked for.
    void inventoryAsked();
    // "сохранить".
    void saveAsked();
    // "x", or the window manager's close, while no restart is pending.
    void backToMenuAsked();
    // "Уррраааа!!!" at the end of the final scene.
    void creditsAsked();

protected:
    void closeRequested() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // 1, 2, 3 take the author's actions, I the inventory, Ctrl+S saves, Escape
    // is "x", Enter takes the action the keys reached (or "Уррраааа!!!").
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab move among the shown actions, marked by the highlight,
    // and to "Уррраааа!!!" once it stands.
    bool focusNextPrevChild(bool next) override;

private:
    void makeTitleBar();
    void makeScenePanel();
    void connectControls();
    kel::Session::Opening loadScene();
    void resetScene();
    void moveHighlightTo(QWidget* action);
    // The actions shown, "Использовать предмет..." first.
    std::vector<kel::KLabel*> shownActions() const;
    // After a scene change: the window named anew after the scene and, with
    // keys or a screen reader in use, the focus brought to the narrative again
    // (its reading position at its start, the arrow keys moving it by line);
    // a reader is told the scene's heading and its whole narrative.
    void announceScene();
    // The game's title and the narrative's first line, as a reader hears the window.
    QString sceneName() const;
    // The window's own keys (above); false for a key it leaves alone, which
    // the focused narrative then takes (arrows and pages scroll it).
    bool takeKey(QKeyEvent* e);

    kel::Session& m_session;
    kel::Player* m_player;
    QString m_title;

    // Title bar.
    QLabel* background = nullptr;            // imFon
    QWidget* titleBar = nullptr;             // pnHead
    kel::KLabel* titleLabel = nullptr;       // "Kelvarra" (Label1)
    kel::KLabel* saveLabel = nullptr;        // "сохранить" (lbSaveGame)
    kel::KLabel* minimiseLabel = nullptr;    // "_" (lbMinimize)
    kel::KLabel* closeLabel = nullptr;       // "x" (lbClose)
    // Scene area.
    QWidget* scenePanel = nullptr;           // Panel
    kel::PictureView* picture = nullptr;     // Pict
    QLabel* questionLabel = nullptr;         // "Какие Ваши действия?" (Label2)
    kel::KLabel* inventoryLabel = nullptr;   // "Использовать предмет..." (Act1)
    std::array<kel::KLabel*, 3> actionLabels = {}; // the author's actions, act2 … act4 (Act2 … Act4)
    kel::Bevel* highlight = nullptr;         // Bevel
    kel::NarrativeView* narrative = nullptr; // Text
    kel::KeyedImage* sprite = nullptr;       // imSprite
    kel::KLabel* closingLabel = nullptr;     // "Уррраааа!!!" (lbUrra)
    QLabel* waitPanel = nullptr;             // "Пожалуйста, подождите..." (pnClose)
    QPushButton* focusSink = nullptr;        // btnFocus: takes the focus off the narrative

    kel::FinalScene* finalScene = nullptr;   // the last scene's animation
    bool m_restartPending = false;
};
