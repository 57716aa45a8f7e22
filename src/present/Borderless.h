#pragma once
// The base of the game's borderless windows (QWidget or QDialog): what they all
// share. Keys a window does not take for itself do nothing. A window that asks
// for it is centred on its screen at its first showing by the program (never
// at a restore after minimising). The window manager's close is ignored and
// handed to closeRequested(), unless the window lets closings through. A
// screen reader sees the window as present/Accessible.h says.
#include "platform/Errors.h"
#include "present/Accessible.h"
#include "present/Placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace kel {

template <class W>
class Borderless : public W {
public:
    enum class Closing { Ignored, Passes };

    explicit Borderless(QWidget* parent, Qt::WindowFlags flags, bool centre, Closing closing)
        : W(parent, flags | Qt::FramelessWindowHint)
        , m_centre(centre)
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
        guarded([&] { closeRequested(); });
    }

    void keyPressEvent(QKeyEvent* e) override { e->accept(); }

private:
    bool m_centre;
    Closing m_closing;
    bool m_placed = false;
};

} // namespace kel
