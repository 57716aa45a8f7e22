#pragma once
// Small controls shared by the windows: a label that reports clicks, presses,
// pointer movement and leaving; a timer with an integer tag; a raised one-pixel
// bevel frame.
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace kel {

// A text label. clicked(): left button pressed and released over it.
// rightClicked(): right button released over it (the context-menu request).
class KLabel : public QLabel {
    Q_OBJECT
public:
    explicit KLabel(QWidget* parent = nullptr);
    KLabel(const QString& text, QWidget* parent = nullptr);
    int Tag = 0;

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

private:
    Qt::MouseButton m_pressed = Qt::NoButton;
};

// A timer whose integer tag carries an animation's step.
class KTimer : public QTimer {
    Q_OBJECT
public:
    using QTimer::QTimer;
    int Tag = 0;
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

} // namespace kel
