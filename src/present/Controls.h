#pragma once
// Small controls shared by the windows: a label that reports clicks, presses,
// pointer movement and leaving; a raised one-pixel bevel frame. Their signals
// go out as they stand: whoever acts on one guards its own handler.
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

class QTextLayout;

namespace kel {

// Turns presses and releases into clicks: a click is the release, inside the
// control, of the button that was pressed on it.
class ClickTracker {
public:
    enum class Click { None, Left, Right };
    void press(Qt::MouseButton button) { m_pressed = button; }
    Click release(Qt::MouseButton button, bool inside);

private:
    Qt::MouseButton m_pressed = Qt::NoButton;
};

// Emits the control's clicked() or rightClicked() for a release that completes
// a click.
template <class Control>
void emitClick(ClickTracker& clicks, Control* control, QMouseEvent* e);

// A text label. clicked(): left button pressed and released over it.
// rightClicked(): right button released over it (the context-menu request).
// A one-line plain caption keeps its laid-out text between paintings (a label
// lays its text out again each time it paints); it paints the same pixels.
class KLabel : public QLabel {
    Q_OBJECT
public:
    explicit KLabel(QWidget* parent = nullptr);
    KLabel(const QString& text, QWidget* parent = nullptr);
    ~KLabel() override;

    // What a key or a screen reader's press does: the click this label answers
    // (a right click for a label that answers only the right button).
    void press();
    void setPressedByRightButton(bool right) { m_pressIsRight = right; }

signals:
    void clicked();
    void rightClicked();
    void pressed(Qt::MouseButton button);
    void mouseMoved();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    ClickTracker m_clicks;
    bool m_pressIsRight = false;
    std::unique_ptr<QTextLayout> m_caption;   // the caption laid out, for its text and font
    bool paintCaption();
};

// A raised rectangular frame: one-pixel outline, highlight colour on the top and
// left edges, shadow colour on the bottom and right. It never takes the mouse.
class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

template <class Control>
void emitClick(ClickTracker& clicks, Control* control, QMouseEvent* e)
{
    switch (clicks.release(e->button(), control->rect().contains(e->position().toPoint()))) {
    case ClickTracker::Click::Left:
        emit control->clicked();
        break;
    case ClickTracker::Click::Right:
        emit control->rightClicked();
        break;
    case ClickTracker::Click::None:
        break;
    }
}

} // namespace kel
