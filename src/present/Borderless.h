#pragma once
// The base of the game's borderless windows (QWidget or QDialog): what they all
// share. Keys a window does not take for itself do nothing. A window that asks
// for it is centred on its screen at its first showing by the program (never
// at a restore after minimising). The window manager's close is ignored and
// handed to closeRequested(), unless the window lets closings through. A
// screen reader sees the window as present/Accessible.h says.
//
// Each showing by the program asks for the keyboard focus (a bare X server or
// a desktop that keeps the focus where it was would leave the keys elsewhere);
// hiding the window by the program gives it back to the window that had it
// before, when that one is still shown.
#include "platform/Errors.h"
#include "present/Accessible.h"
#include "present/Placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>

namespace kel {

template <class W>
class Borderless : public W {
public:
    // Where the window comes up at its first showing: centred on its screen,
    // or where the owner placed it.
    enum class Placing { Centred, AsPlaced };
    enum class Closing { Ignored, Passes };

    explicit Borderless(QWidget* parent, Qt::WindowFlags flags, Placing placing, Closing closing)
        : W(parent, flags | Qt::FramelessWindowHint)
        , m_centre(placing == Placing::Centred)
        , m_closing(closing)
    {
        access::markWindow(this);
    }

protected:
    // The window manager asked an ignoring window to close.
    virtual void closeRequested() {}

    void showEvent(QShowEvent* e) override
    {
        W::showEvent(e);
        placeOnFirstShowing(e);
        askForFocus(e);
    }

    void hideEvent(QHideEvent* e) override
    {
        W::hideEvent(e);
        if (e->spontaneous())
            return;
        QWidget* active = QApplication::activeWindow();
        QPointer<QWidget> beneath = m_beneath;
        m_beneath = nullptr;
        if ((active == this || !active) && beneath && beneath->isVisible() && !beneath->isMinimized())
            beneath->activateWindow();
    }

    // The focus asked for (and the controls' interfaces made this program's),
    // for a window whose show handler does more first.
    void askForFocus(QShowEvent* e)
    {
        if (e->spontaneous())
            return;
        guarded([&] { access::adopt(this); });
        if (QWidget* active = QApplication::activeWindow(); active != this)
            m_beneath = active;
        this->activateWindow();
    }

    // The centring alone, for a window whose show handler does more first.
    void placeOnFirstShowing(QShowEvent* e)
    {
        if (e->spontaneous() || !m_centre || m_placed)
            return;
        m_placed = true;
        guarded([&] { centreOnScreen(this); });
    }

    void closeEvent(QCloseEvent* e) override
    {
        if (m_closing == Closing::Passes) {
            W::closeEvent(e);
            return;
        }
        e->ignore();
        closeRequested();
    }

    void keyPressEvent(QKeyEvent* e) override { e->accept(); }

private:
    bool m_centre;
    Closing m_closing;
    bool m_placed = false;
    QPointer<QWidget> m_beneath;   // had the focus before this window's showing
};

} // namespace kel
