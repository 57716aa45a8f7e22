// A shaped, draggable window in a real X server (xvfb), driven by xdotool:
// clicks on key-coloured corners fall through to the window beneath, a drag on
// the surface moves the window by the drag distance, a drag that starts on a
// control lying over the surface does not.
#include "present/Controls.h"
#include "present/Drag.h"
#include "present/KeyedImage.h"
#include "present/Shape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void settle(int ms = 200)
{
    waitUntil([] { return false; }, ms);
}

// Runs xdotool with the given arguments, handling our events while it works.
void xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForStarted(5000)) << "xdotool is missing";
    ASSERT_TRUE(waitUntil([&] { return p.state() == QProcess::NotRunning; }, 10000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    settle();
}

QStringList at(QPoint global)
{
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

QImage roundedRectPicture()
{
    QImage img(724, 571, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, 721, 568), 7, 7);
    p.fillPath(path, QColor(60, 30, 20));
    return img;
}

// Counts the presses that reach it.
class Counter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct Windows {
    Counter beneath;
    QWidget shaped{nullptr, Qt::FramelessWindowHint};
    kel::KeyedImage* background = nullptr;
    kel::KLabel* control = nullptr;
    int backgroundPresses = 0;
    int controlPresses = 0;

    Windows()
    {
        beneath.setWindowFlags(Qt::FramelessWindowHint);
        beneath.setGeometry(50, 50, 400, 300);
        beneath.show();

        const QImage picture = roundedRectPicture();
        shaped.setGeometry(100, 100, 725, 572);
        background = new kel::KeyedImage(&shaped);
        background->setTransparent(false);
        background->setBitmap(picture);
        background->setGeometry(0, 0, 725, 572);
        control = new kel::KLabel(QStringLiteral("Menu entry"), background);
        control->setGeometry(300, 300, 120, 30);
        QObject::connect(background, &kel::KeyedImage::pressed, [this](Qt::MouseButton) { ++backgroundPresses; });
        QObject::connect(control, &kel::KLabel::pressed, [this](Qt::MouseButton) { ++controlPresses; });
        kel::shapeWindow(&shaped, picture);
        kel::makeDragSurface(background, &shaped);
        shaped.show();
        shaped.raise();
    }

    bool ready()
    {
        return waitUntil([&] {
            return beneath.windowHandle() && beneath.windowHandle()->isExposed() && shaped.windowHandle()
                && shaped.windowHandle()->isExposed();
        });
    }
};

} // namespace

TEST(ShapedWindow, KeyCornerClickReachesTheWindowBeneath)
{
    Windows w;
    ASSERT_TRUE(w.ready());
    settle(300);

    // Pixel (1,1) of the picture is outside the rounded corner: key colour.
    xdotool(at(w.shaped.mapToGlobal(QPoint(1, 1))) << QStringLiteral("click") << QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return w.beneath.presses == 1; }, 3000));
    EXPECT_EQ(w.backgroundPresses, 0);

    // Inside the artwork the click is ours.
    xdotool(at(w.shaped.mapToGlobal(QPoint(60, 60))) << QStringLiteral("click") << QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return w.backgroundPresses == 1; }, 3000));
    EXPECT_EQ(w.beneath.presses, 1);
}

TEST(ShapedWindow, DragOnTheSurfaceMovesTheWindow)
{
    Windows w;
    ASSERT_TRUE(w.ready());
    settle(300);
    const QPoint start = w.shaped.pos();

    const QPoint from = w.shaped.mapToGlobal(QPoint(200, 150));
    xdotool(at(from) << QStringLiteral("mousedown") << QStringLiteral("1") << at(from + QPoint(20, 10))
                     << at(from + QPoint(57, 43)) << QStringLiteral("mouseup") << QStringLiteral("1"));
    EXPECT_TRUE(waitUntil([&] { return w.shaped.pos() == start + QPoint(57, 43); }, 3000))
        << "window at " << w.shaped.pos().x() << "," << w.shaped.pos().y();
    // The window system agrees on where the window is now.
    EXPECT_EQ(w.shaped.windowHandle()->framePosition(), start + QPoint(57, 43));

    // A drag that starts on the control lying on the surface leaves it in place.
    const QPoint moved = w.shaped.pos();
    const QPoint onControl = w.control->mapToGlobal(QPoint(10, 10));
    xdotool(at(onControl) << QStringLiteral("mousedown") << QStringLiteral("1") << at(onControl + QPoint(30, 30))
                          << at(onControl + QPoint(80, 60)) << QStringLiteral("mouseup") << QStringLiteral("1"));
    EXPECT_EQ(w.controlPresses, 1);
    EXPECT_EQ(w.shaped.pos(), moved);

    // A right-button drag does not move it either.
    const QPoint again = w.shaped.mapToGlobal(QPoint(200, 150));
    xdotool(at(again) << QStringLiteral("mousedown") << QStringLiteral("3") << at(again + QPoint(40, 40))
                      << QStringLiteral("mouseup") << QStringLiteral("3"));
    EXPECT_EQ(w.shaped.pos(), moved);
}
