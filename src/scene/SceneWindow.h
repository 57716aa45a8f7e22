#pragma once
// The scene window: a scene with its picture, narrative and actions, and a
// title bar carrying save, minimise and close. It shows what the owner tells it
// (the scene the session opened, shown whole before the next painting) and
// reports the player's clicks as signals; what a click leads to is the owner's
// to decide. It holds neither the session nor the player. Showing and hiding
// the window load and empty nothing: a restore after minimising finds the
// scene as it was. Where its controls stand is scene/SceneLayout.h.
//
// Widgets carry object names that say what each control is ("action2",
// "save", "picture", "narrative", "figure", ...), for the accessibility tree
// and the tests.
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

class SceneWindow : public Borderless<QWidget> {
    Q_OBJECT
public:
    explicit SceneWindow(QWidget* parent = nullptr);

    // A scene change, told by the owner in this order: clearScene empties the
    // window (the actions, narrative, picture and its transparency, the
    // highlight); showScene shows what the session opened: the picture's
    // transparency, the actions' captions, the picture (its header read now),
    // the narrative; a picture or narrative that cannot be read fails out of
    // here with the steps after it undone. At the final scene startFinalScene
    // hides the narrative and the item action and starts the animation; then
    // announceScene names the window after the scene and tells a reader (with
    // keys or a reader in use the focus comes to the narrative again, its
    // reading position at its start). No event is processed on the way, so no
    // painting shows a half-shown scene.
    void clearScene();
    void showScene(const ShownScene& scene);
    void startFinalScene();
    void announceScene();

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
    void moveHighlightTo(QWidget* action);
    // The actions shown, "Использовать предмет..." first.
    std::vector<KLabel*> shownActions() const;
    // The game's title and the narrative's first line, as a reader hears the window.
    QString sceneName() const;
    // The window's own keys (above); false for a key it leaves alone, which
    // the focused narrative then takes (arrows and pages scroll it).
    bool takeKey(QKeyEvent* e);

    QString m_title;

    // Title bar (object names in brackets).
    QLabel* m_background = nullptr;            // the window's picture (background)
    QWidget* m_titleBar = nullptr;             // (titleBar)
    KLabel* m_titleLabel = nullptr;       // the game's name (title)
    KLabel* m_saveLabel = nullptr;        // "сохранить" (save)
    KLabel* m_minimiseLabel = nullptr;    // "_" (minimise)
    KLabel* m_closeLabel = nullptr;       // "x" (close)
    // Scene area.
    QWidget* m_scenePanel = nullptr;           // (scenePanel)
    PictureView* m_picture = nullptr;     // (picture)
    QLabel* m_questionLabel = nullptr;         // "Какие Ваши действия?" (question)
    KLabel* m_inventoryLabel = nullptr;   // "Использовать предмет..." (inventoryAction)
    std::array<KLabel*, 3> m_actionLabels = {}; // the author's actions, act2 … act4 (action2 … action4)
    Bevel* m_highlight = nullptr;         // the frame of the action under the pointer (actionFrame)
    NarrativeView* m_narrative = nullptr; // (narrative)
    KeyedImage* m_sprite = nullptr;       // the final scene's figure (figure)
    KLabel* m_closingLabel = nullptr;     // "Уррраааа!!!" (closing)
    QLabel* m_waitPanel = nullptr;             // "Пожалуйста, подождите..." (pleaseWait)
    QPushButton* m_focusSink = nullptr;        // takes the focus off the narrative (focusSink)

    FinalScene* m_finalScene = nullptr;   // the last scene's animation
    bool m_restartPending = false;
};

} // namespace kel
