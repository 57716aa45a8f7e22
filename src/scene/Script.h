#pragma once
// The scene window: the current scene's picture, narrative and actions, with a
// title bar carrying save, minimise and close.
#include "data/ValueList.h"
#include "present/Controls.h"
#include "present/LazyPicture.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QWidget>

namespace kel {
class PictureView;
class NarrativeView;
class KeyedImage;
}

class TfrmScript : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScript(QWidget* parent = nullptr);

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

    kel::ValueList ScriptFile;
    kel::LazyImage imSource;                  // final-scene frame strip
    int ScriptNumber = 0;
    int SpriteOffset = 0;

    // Routines run by code (trigger() runs them at once).
    QAction* FileNotExists = nullptr;
    QAction* InvalidFile = nullptr;
    QAction* NextScript = nullptr;

    kel::KTimer* tmSprite = nullptr;   // 100 ms, final-scene animation
    kel::KTimer* tmClose = nullptr;    // 1000 ms, delayed restart on close

    // The scene's load and reset, run by the program's own showing and hiding.
    void loadScene();
    void resetScene();
    // The final scene: one tick of tmSprite, and the click on "Уррраааа!!!".
    void spriteTick();
    void urraClick();
    // The close button: the please-wait panel and the delayed restart.
    void closeGame();

    // A click on Act2 … Act4: the scene named under key "2" … "4", if any.
    void actionClick(int k);
    // "сохранить": the save slot, with its refusal in scene 1 and its notice.
    void saveGame();
    // The end of both fatal routes, once their lines are written: the player
    // stops, the box is shown, the program ends.
    static void fatalEnd();
    // "_": every visible window of the program is minimised.
    static void minimiseApplication();
    // The application's minimise and restore notifications (pause and resume).
    void applicationMinimised();
    void applicationRestored();
    bool applicationIsMinimised() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    class AppEvents;
    AppEvents* ApplicationEvents1 = nullptr;
};

extern TfrmScript* frmScript;
