#pragma once
// What tests see of the splash and the menu: read-only facts of what they show,
// the controls a player's mouse reaches, and their timers' ticks.
#include "TestSupport.h"
#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "shell/MenuWindow.h"
#include "shell/SplashWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

struct kel::SplashWindow::TestView {
    explicit TestView(kel::SplashWindow* window)
        : w(*window)
    {
    }
    QTimer& timer() const { return w.m_timer; }
    QLabel* background() const { return w.m_background; }

    kel::SplashWindow& w;
};

struct kel::MenuWindow::TestView {
    explicit TestView(kel::MenuWindow* window)
        : w(*window)
    {
    }

    // The entries.
    kel::KLabel* newGameEntry() const { return w.m_newGame; }
    kel::KLabel* loadEntry() const { return w.m_loadGame; }
    kel::KLabel* soundEntry() const { return w.m_sound; }
    kel::KLabel* helpEntry() const { return w.m_help; }
    kel::KLabel* exitEntry() const { return w.m_exit; }
    QLabel* background() const { return w.m_background; }
    // The entry the keys have chosen: 0 … 4 from "Новая игра", -1 for none.
    int chosenEntry() const { return w.m_chosen; }

    // The intro.
    QWidget* intro() const { return w.m_intro; }
    kel::KeyedImage* introPicture() const { return w.m_introPicture; }
    kel::KeyedImage* figure() const { return w.m_figure; }
    const kel::LazyImage& figureStrip() const { return w.m_figureStrip; }
    kel::KLabel* skipHint() const { return w.m_skipHint; }
    QWidget* textViewport() const { return w.m_textViewport; }
    QPlainTextEdit* introText() const { return w.m_introText; }
    // Where the scrolling text stands in its viewport, as drawn.
    int scrollTop() const { return w.m_scrollingText->y(); }
    void setScrollTop(int y) const
    {
        w.m_introScroll = y;
        w.m_scrollingText->move(w.m_scrollingText->x(), y);
    }
    bool scrolling() const { return w.m_scrollTimer.isActive(); }
    int scrollInterval() const { return w.m_scrollTimer.interval(); }
    bool figureRunning() const { return w.m_figureTimer.isActive(); }
    int figureInterval() const { return w.m_figureTimer.interval(); }
    void stopFigure() const { w.m_figureTimer.stop(); }
    int figureOffset() const { return w.m_figureOffset; }
    int figureTicks() const { return w.m_figureTicks; }
    void tickScroll() const { w.scrollTick(); }
    void tickFigure() const { w.figureTick(); }

    kel::MenuWindow& w;
};

// The running game's splash and menu, seen by a test.
inline kel::SplashWindow::TestView splashView() { return kel::SplashWindow::TestView(splashWindow()); }
inline kel::MenuWindow::TestView menuView() { return kel::MenuWindow::TestView(menuWindow()); }
