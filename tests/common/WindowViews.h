#pragma once
// What tests see of the game's dialogs: read-only facts of what they show and
// the controls a player's mouse reaches.
#include "TestSupport.h"
#include "present/Controls.h"
#include "shell/MessageWindow.h"

#include <QLabel>

struct MessageWindow::TestView {
    explicit TestView(MessageWindow* window)
        : w(*window)
    {
    }

    kel::KLabel* okLabel() const { return w.m_ok; }

    // Line 1, 2 or 3.
    QString line(int n) const { return label(n)->text(); }
    QStringList lines() const { return {line(1), line(2), line(3)}; }
    QRect lineGeometry(int n) const { return label(n)->geometry(); }
    bool lineWraps(int n) const { return label(n)->wordWrap(); }

    MessageWindow& w;

private:
    QLabel* label(int n) const { return w.m_lines.at(n - 1); }
};

// The running game's message box, seen by a test.
inline MessageWindow::TestView messageView() { return MessageWindow::TestView(messageWindow()); }
