#pragma once
// The scene window: the session's current scene with its picture, narrative and
// actions, and a title bar carrying save, minimise and close. The program's own
// showing loads the session's scene into it; its own hiding empties it.
#include "present/Borderless.h"
#include "present/Controls.h"
#include "present/LazyPicture.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QWidget>

namespace kel {
class PictureView;
class NarrativeView;
class FinalScene;
class KeyedImage;
class NoticeBox;
class Player;
class Session;
}

class TfrmScript : public kel::Borderless<QWidget> {
    Q_OBJECT
public:
    // `notices` is the message box; `player` plays the scenes' sounds.
    TfrmScript(kel::Session& session, kel::Player* player, kel::NoticeBox& notices, QWidget* parent = nullptr);

    // Title bar.
    QLabel* imFon = nullptr;
    QWidget* pnHead = nullptr;
    kel::KLabel* Label1 = nullptr;     // "Kelvarra"
    kel::KLabel* lbSaveGame = nullptr; // "сохранить"
    kel::KLabel* lbMinimize = nullptr; // "_"
    kel::KLabel* lbClose = nullptr;    // "x"
    // Scene area.
    QWidget* Panel = nullptr;
    kel::PictureView* Pict = nullptr;
    QLabel* Label2 = nullptr;          // "Какие Ваши действия?"
    kel::KLabel* Act[5] = {};          // Act[1] … Act[4]
    kel::Bevel* Bevel = nullptr;
    kel::NarrativeView* Text = nullptr;
    kel::KeyedImage* imSprite = nullptr;
    kel::KLabel* lbUrra = nullptr;
    QLabel* pnClose = nullptr;         // "Пожалуйста, подождите..."
    QPushButton* btnFocus = nullptr;

    kel::FinalScene* finalScene = nullptr;  // the animation tmSprite runs

    // Routines run by code (trigger() runs them at once).
    QAction* FileNotExists = nullptr;
    QAction* InvalidFile = nullptr;
    QAction* NextScript = nullptr;
    // The exit routine (the menu's), run on closing and at the end of both fatal routes.
    QAction* AppTerm = nullptr;

    kel::KTimer* tmSprite = nullptr;   // 100 ms, final-scene animation
    kel::KTimer* tmClose = nullptr;    // 1000 ms, delayed restart on close

    // The scene's load and reset, run by the program's own showing and hiding.
    void loadScene();
    void resetScene();
    // The click on "Уррраааа!!!": the credits, then the end of the program.
    void urraClick();
    // The close button: the please-wait panel and the delayed restart.
    void closeGame();

    // A click on Act2 … Act4: the scene that action leads to, if any.
    void actionClick(int k);
    // "сохранить": the save slot, with its refusal in scene 1 and its notice.
    void saveGame();
    // The end of both fatal routes, once their lines are written: the player
    // stops, the box is shown, the program ends.
    void fatalEnd();
    // "_": every visible window of the program is minimised.
    static void minimiseApplication();

signals:
    // "Использовать предмет...": the inventory is to be shown.
    void inventoryRequested();
    // "Уррраааа!!!": the credits are to be shown; they return once closed.
    void creditsRequested();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeRequested() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    kel::Session& m_session;
    kel::Player* m_player;
    kel::NoticeBox& m_notices;
};
