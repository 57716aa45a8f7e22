#pragma once
// What tests see of the scene window: read-only facts of what it shows, and the
// controls a player's mouse reaches. Action numbers are the window's: 1 is
// "Использовать предмет...", 2 … 4 the scene's own actions.
#include "TestSupport.h"
#include "app/Game.h"
#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "scene/FinalScene.h"
#include "scene/NarrativeView.h"
#include "scene/PictureView.h"
#include "scene/SceneWindow.h"

#include <QLabel>
#include <QPushButton>

struct SceneWindow::TestView {
    explicit TestView(SceneWindow* window)
        : w(*window)
    {
    }

    // Controls to click, hover or press.
    kel::KLabel* action(int k) const { return k == 1 ? w.inventoryLabel : w.actionLabels.at(k - 2); }
    QWidget* saveButton() const { return w.saveLabel; }
    QWidget* minimiseButton() const { return w.minimiseLabel; }
    QWidget* closeButton() const { return w.closeLabel; }
    kel::KLabel* closingLabel() const { return w.closingLabel; }
    QWidget* narrativeArea() const { return w.narrative->viewport(); }

    // The actions.
    QString caption(int k) const { return static_cast<QLabel*>(action(k))->text(); }
    bool actionShown(int k) const { return !action(k)->isHidden(); }
    bool highlightShown() const { return !w.highlight->isHidden(); }
    QRect highlightGeometry() const { return w.highlight->geometry(); }

    // The picture: loaded, transparent, and the scene panel's painting of its area.
    bool pictureLoaded() const { return w.picture->hasPicture(); }
    bool pictureTransparent() const { return w.picture->transparent(); }
    QImage pictureArea() const { return w.scenePanel->grab(w.picture->geometry()).toImage(); }
    const QObject* pictureView() const { return w.picture; }

    // The narrative.
    QString narrative() const { return w.narrative->toPlainText(); }
    bool narrativeShown() const { return !w.narrative->isHidden(); }
    QColor narrativeColour() const { return w.narrative->defaultColour(); }
    void focusNarrative() const { w.narrative->setFocus(); }
    bool narrativeFocused() const { return w.focusWidget() == w.narrative; }
    bool focusMovedAway() const { return w.focusWidget() == w.focusSink; }
    // The action the keys have reached (1 … 4), 0 for none.
    int focusedAction() const
    {
        for (int k = 1; k <= 4; ++k)
            if (w.focusWidget() == action(k))
                return k;
        return 0;
    }

    // The title bar and the please-wait panel.
    QString title() const { return w.titleLabel->text(); }
    bool saveShown() const { return !w.saveLabel->isHidden(); }
    bool minimiseShown() const { return !w.minimiseLabel->isHidden(); }
    bool closeShown() const { return !w.closeLabel->isHidden(); }
    bool waitPanelShown() const { return w.waitPanel->isVisible(); }
    bool waitPanelCoversTheScene() const { return w.waitPanel->geometry() == w.scenePanel->rect(); }
    QLabel* background() const { return w.background; }

    // The final scene.
    bool questionShown() const { return !w.questionLabel->isHidden(); }
    bool animationRunning() const { return w.finalScene->running(); }
    void tick() const { w.finalScene->tick(); }
    int spriteOffset() const { return w.finalScene->spriteOffset(); }
    const kel::LazyImage& spriteStrip() const { return w.finalScene->strip(); }
    bool spriteShown() const { return !w.sprite->isHidden(); }
    const QImage& spriteBitmap() const { return w.sprite->bitmap(); }
    bool closingShown() const { return !w.closingLabel->isHidden(); }
    QColor closingColour() const { return w.closingLabel->palette().color(QPalette::WindowText); }
    // As the final scene's loading leaves the narrative.
    void hideNarrative() const { w.narrative->hide(); }

    SceneWindow& w;
};

// The running game's scene window, seen by a test.
inline SceneWindow::TestView view() { return SceneWindow::TestView(sceneWindow()); }
