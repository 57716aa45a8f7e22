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

struct kel::SceneWindow::TestView {
    explicit TestView(SceneWindow* window)
        : w(*window)
    {
    }

    // Controls to click, hover or press.
    kel::KLabel* action(int k) const { return k == 1 ? w.m_inventoryLabel : w.m_actionLabels.at(k - 2); }
    QWidget* saveButton() const { return w.m_saveLabel; }
    QWidget* minimiseButton() const { return w.m_minimiseLabel; }
    QWidget* closeButton() const { return w.m_closeLabel; }
    kel::KLabel* closingLabel() const { return w.m_closingLabel; }
    QWidget* narrativeArea() const { return w.m_narrative->viewport(); }

    // The actions.
    QString caption(int k) const { return static_cast<QLabel*>(action(k))->text(); }
    bool actionShown(int k) const { return !action(k)->isHidden(); }
    bool highlightShown() const { return !w.m_highlight->isHidden(); }
    QRect highlightGeometry() const { return w.m_highlight->geometry(); }

    // The picture: loaded, transparent, and the scene panel's painting of its area.
    bool pictureLoaded() const { return w.m_picture->hasPicture(); }
    bool pictureTransparent() const { return w.m_picture->transparent(); }
    QImage pictureArea() const { return w.m_scenePanel->grab(w.m_picture->geometry()).toImage(); }
    const QObject* pictureView() const { return w.m_picture; }

    // The narrative.
    QString narrative() const { return w.m_narrative->toPlainText(); }
    bool narrativeShown() const { return !w.m_narrative->isHidden(); }
    QColor narrativeColour() const { return w.m_narrative->defaultColour(); }
    void focusNarrative() const { w.m_narrative->setFocus(); }
    bool narrativeFocused() const { return w.focusWidget() == w.m_narrative; }
    bool focusMovedAway() const { return w.focusWidget() == w.m_focusSink; }
    // The action the keys have reached (1 … 4), 0 for none.
    int focusedAction() const
    {
        for (int k = 1; k <= 4; ++k)
            if (w.focusWidget() == action(k))
                return k;
        return 0;
    }

    // The title bar and the please-wait panel.
    QString title() const { return w.m_titleLabel->text(); }
    bool saveShown() const { return !w.m_saveLabel->isHidden(); }
    bool minimiseShown() const { return !w.m_minimiseLabel->isHidden(); }
    bool closeShown() const { return !w.m_closeLabel->isHidden(); }
    bool waitPanelShown() const { return w.m_waitPanel->isVisible(); }
    bool waitPanelCoversTheScene() const { return w.m_waitPanel->geometry() == w.m_scenePanel->rect(); }
    QLabel* background() const { return w.m_background; }

    // The final scene.
    bool questionShown() const { return !w.m_questionLabel->isHidden(); }
    bool animationRunning() const { return w.m_finalScene->running(); }
    void tick() const { w.m_finalScene->tick(); }
    int spriteOffset() const { return w.m_finalScene->spriteOffset(); }
    const kel::LazyImage& spriteStrip() const { return w.m_finalScene->strip(); }
    bool spriteShown() const { return !w.m_sprite->isHidden(); }
    const QImage& spriteBitmap() const { return w.m_sprite->bitmap(); }
    bool closingShown() const { return !w.m_closingLabel->isHidden(); }
    QColor closingColour() const { return w.m_closingLabel->palette().color(QPalette::WindowText); }
    // As the final scene's loading leaves the narrative.
    void hideNarrative() const { w.m_narrative->hide(); }

    SceneWindow& w;
};

// The running game's scene window, seen by a test.
inline SceneWindow::TestView view() { return SceneWindow::TestView(sceneWindow()); }
