// Keyed images, hover colours, drag surfaces and centring, offscreen.
#include "ShellViews.h"
#include "present/Controls.h"
#include "present/Drag.h"
#include "present/Hover.h"
#include "present/Placement.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"

#include "TestSupport.h"
#include "app/Game.h"
#include "shell/SplashWindow.h"
#include "shell/HelpWindow.h"
#include "WindowViews.h"
#include "shell/MenuWindow.h"
#include "platform/Errors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

using kel::KeyedImage;

namespace {

const QColor kParent(0, 0, 255);

// A parent painted in one colour with a keyed image on it, rendered together.
struct Scene {
    QWidget parent;
    KeyedImage* image;
    explicit Scene(QSize imageSize)
    {
        parent.resize(imageSize + QSize(10, 10));
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, kParent);
        parent.setPalette(pal);
        image = new KeyedImage(&parent);
        image->setGeometry(QRect(QPoint(0, 0), imageSize));
    }
    QImage render()
    {
        QImage out(parent.size(), QImage::Format_RGB32);
        out.fill(Qt::black);
        parent.render(&out);
        return out;
    }
};

QImage solid(QSize s, QColor c)
{
    QImage img(s, QImage::Format_RGB888);
    img.fill(c);
    return img;
}

void send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons,
          QPoint global = QPoint(-1, -1))
{
    if (global == QPoint(-1, -1))
        global = w->mapToGlobal(local);
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at, Qt::MouseButton b, QPoint releaseAt)
{
    send(w, QEvent::MouseButtonPress, at, b, b);
    send(w, QEvent::MouseButtonRelease, releaseAt, b, Qt::NoButton);
}

} // namespace

TEST(KeyedImage, KeyIsRetakenAfterEachChange)
{
    Scene s(QSize(20, 10));
    QImage bmp = solid(QSize(20, 10), Qt::red);
    bmp.setPixelColor(0, 9, Qt::green); // the key: bottom-left
    bmp.setPixelColor(5, 5, Qt::green);
    s.image->setBitmap(bmp);
    EXPECT_EQ(s.image->keyColour(), QColor(Qt::green).rgb() & 0xffffff);
    QImage out = s.render();
    EXPECT_EQ(out.pixelColor(5, 5), kParent);
    EXPECT_EQ(out.pixelColor(0, 9), kParent);
    EXPECT_EQ(out.pixelColor(6, 5), QColor(Qt::red));

    // Draw into the bitmap: now the bottom-left is red, so the red goes and green stays.
    s.image->bitmap().setPixelColor(0, 9, Qt::red);
    s.image->bitmapChanged();
    out = s.render();
    EXPECT_EQ(out.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(out.pixelColor(6, 5), kParent);

    s.image->setTransparent(false);
    out = s.render();
    EXPECT_EQ(out.pixelColor(6, 5), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(0, 9), QColor(Qt::red));
}

TEST(KeyedImage, PictureFileIsDecodedAtItsFirstPaintingAndLooksTheSame)
{
    kel::test::ScratchDir dir;
    const QString path = QString::fromStdString(dir.path() + "/figure.png");
    QImage first = solid(QSize(20, 10), Qt::red);
    first.setPixelColor(0, 9, Qt::green);
    QImage later = solid(QSize(20, 10), Qt::yellow);
    later.setPixelColor(0, 9, Qt::green);
    later.setPixelColor(5, 5, Qt::green);
    ASSERT_TRUE(first.save(path));

    Scene fromFile(QSize(20, 10));
    fromFile.image->setBitmapFile(path);
    // Replaced before anything needed it: the later picture is the one shown.
    ASSERT_TRUE(later.save(path));
    Scene fromImage(QSize(20, 10));
    fromImage.image->setBitmap(later);
    const QImage out = fromFile.render();
    EXPECT_EQ(out, fromImage.render());
    EXPECT_EQ(out.pixelColor(6, 5), QColor(Qt::yellow));
    EXPECT_EQ(out.pixelColor(5, 5), kParent);

    // Asked for before any painting, it is decoded then, once.
    Scene asked(QSize(20, 10));
    asked.image->setBitmapFile(path);
    EXPECT_EQ(asked.image->keyColour(), QColor(Qt::green).rgb() & 0xffffff);
    EXPECT_EQ(asked.image->bitmap().size(), QSize(20, 10));
    ASSERT_TRUE(first.save(path));
    EXPECT_EQ(asked.render().pixelColor(6, 5), QColor(Qt::yellow));

    // A picture that cannot be read paints nothing, and a later bitmap replaces the file.
    Scene missing(QSize(20, 10));
    missing.image->setBitmapFile(path + "-none");
    EXPECT_EQ(missing.render().pixelColor(6, 5), kParent);
    missing.image->setBitmapFile(path);
    missing.image->setBitmap(later);
    EXPECT_EQ(missing.render(), fromImage.render());
}

TEST(KeyedImage, WhiteInsideTheFigureShowsThroughAfterAFrame)
{
    // Strip keyed in purple; its figure has a white eye and a black body.
    const QColor purple(107, 91, 157);
    QImage strip = solid(QSize(40, 12), purple);
    QPainter(&strip).fillRect(22, 2, 10, 8, Qt::black);
    strip.setPixelColor(25, 4, Qt::white);

    Scene s(QSize(15, 12));
    s.image->setBitmap(solid(QSize(18, 12), QColor(1, 2, 3)));
    kel::drawStripFrame(*s.image, strip, -20);
    EXPECT_EQ(s.image->keyColour(), 0xffffffu);
    const QImage out = s.render();
    EXPECT_EQ(out.pixelColor(5, 4), kParent);      // the white eye
    EXPECT_EQ(out.pixelColor(4, 4), QColor(Qt::black));
    EXPECT_EQ(out.pixelColor(0, 0), kParent);      // purple key left out, white clear see-through
    EXPECT_EQ(out.pixelColor(14, 11), kParent);
}

// A strip far wider than its unscaled control: what shows is the part inside
// the control, the same after the control grows, with the key left out.
TEST(KeyedImage, WideBitmapInASmallControlShowsItsTopLeft)
{
    QImage strip = solid(QSize(60, 12), Qt::white); // white key
    QPainter(&strip).fillRect(4, 2, 6, 6, Qt::red);
    QPainter(&strip).fillRect(22, 2, 6, 6, Qt::blue);
    strip.setPixelColor(0, 11, Qt::white);

    Scene s(QSize(15, 12));
    s.image->setFit(KeyedImage::Fit::TopLeft);
    s.image->setBitmap(strip);
    QImage out = s.render();
    EXPECT_EQ(out.pixelColor(5, 3), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(1, 1), kParent);
    EXPECT_EQ(out.pixelColor(20, 3), kParent); // beyond the control

    s.parent.resize(50, 22);
    s.image->resize(30, 12);
    out = s.render();
    EXPECT_EQ(out.pixelColor(5, 3), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(23, 3), QColor(Qt::blue)); // now inside, drawn
    EXPECT_EQ(out.pixelColor(15, 3), kParent);         // key, left out
    EXPECT_EQ(out.pixelColor(35, 3), kParent);

    // Shrunk again, nothing of the larger copy is drawn beyond the control.
    s.image->resize(10, 12);
    out = s.render();
    EXPECT_EQ(out.pixelColor(5, 3), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(23, 3), kParent);
}

TEST(KeyedImage, Fits)
{
    // A 10x5 red figure with a white key border.
    QImage bmp = solid(QSize(10, 5), Qt::white);
    QPainter(&bmp).fillRect(2, 1, 6, 3, Qt::red);

    Scene s(QSize(40, 40));
    s.image->setBitmap(bmp);

    s.image->setFit(KeyedImage::Fit::TopLeft);
    QImage out = s.render();
    EXPECT_EQ(out.pixelColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(12, 2), kParent);

    s.image->setFit(KeyedImage::Fit::ScaleTopLeft); // 40x20 at the top-left
    out = s.render();
    EXPECT_EQ(out.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(20, 30), kParent);
    EXPECT_EQ(out.pixelColor(1, 1), kParent);
    // No fringe of the white key along the figure's edge: every pixel is a mix
    // of red and the parent's blue, never with any green in it.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_LT(out.pixelColor(x, y).green(), 8) << x << "," << y;

    s.image->setFit(KeyedImage::Fit::Stretch); // 40x40: rows 8..31 are figure
    out = s.render();
    EXPECT_EQ(out.pixelColor(20, 25), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(20, 38), kParent);
}

TEST(KeyedImage, MouseSignals)
{
    KeyedImage img;
    img.resize(30, 30);
    int clicks = 0, rights = 0;
    QList<Qt::MouseButton> presses;
    QObject::connect(&img, &KeyedImage::clicked, [&] { ++clicks; });
    QObject::connect(&img, &KeyedImage::rightClicked, [&] { ++rights; });
    QObject::connect(&img, &KeyedImage::pressed, [&](Qt::MouseButton b) { presses << b; });

    click(&img, {5, 5}, Qt::LeftButton, {6, 6});
    click(&img, {5, 5}, Qt::LeftButton, {50, 6}); // released outside
    click(&img, {5, 5}, Qt::RightButton, {7, 7});
    click(&img, {5, 5}, Qt::RightButton, {7, -3}); // released outside
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(presses, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::RightButton}));
    EXPECT_TRUE(img.hasMouseTracking());
    EXPECT_FALSE(img.testAttribute(Qt::WA_OpaquePaintEvent));
}

// Labels and images share one click handling: a click is the release, inside
// the control, of the button pressed on it, and only a left or right one counts.
template <class Control>
void expectClicksAsShared(const char* control)
{
    struct Step {
        QEvent::Type type;
        Qt::MouseButton button;
        QPoint at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks, rights, presses, moves;
    };
    const auto press = QEvent::MouseButtonPress, release = QEvent::MouseButtonRelease, move = QEvent::MouseMove;
    const Case cases[] = {
        {"left click", {{press, Qt::LeftButton, {5, 5}}, {release, Qt::LeftButton, {6, 6}}}, 1, 0, 1, 0},
        {"right click", {{press, Qt::RightButton, {5, 5}}, {release, Qt::RightButton, {6, 6}}}, 0, 1, 1, 0},
        {"released outside", {{press, Qt::LeftButton, {5, 5}}, {release, Qt::LeftButton, {40, 6}}}, 0, 0, 1, 0},
        {"pressed left, released right",
         {{press, Qt::LeftButton, {5, 5}}, {release, Qt::RightButton, {5, 5}}}, 0, 0, 1, 0},
        {"middle button", {{press, Qt::MiddleButton, {5, 5}}, {release, Qt::MiddleButton, {5, 5}}}, 0, 0, 1, 0},
        // The press is spent by its release, even one outside.
        {"a second release",
         {{press, Qt::LeftButton, {5, 5}}, {release, Qt::LeftButton, {40, 5}}, {release, Qt::LeftButton, {5, 5}}},
         0, 0, 1, 0},
        {"release without a press", {{release, Qt::LeftButton, {5, 5}}}, 0, 0, 0, 0},
        {"moves", {{move, Qt::NoButton, {3, 3}}, {move, Qt::NoButton, {4, 4}}}, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        Control w;
        w.resize(30, 30);
        int clicks = 0, rights = 0, presses = 0, moves = 0;
        QObject::connect(&w, &Control::clicked, [&] { ++clicks; });
        QObject::connect(&w, &Control::rightClicked, [&] { ++rights; });
        QObject::connect(&w, &Control::pressed, [&](Qt::MouseButton) { ++presses; });
        QObject::connect(&w, &Control::mouseMoved, [&] { ++moves; });
        for (const Step& step : c.steps) {
            const Qt::MouseButtons held = step.type == press ? Qt::MouseButtons(step.button) : Qt::NoButton;
            send(&w, step.type, step.at, step.button, held);
        }
        EXPECT_EQ(clicks, c.clicks) << control << ", " << c.name;
        EXPECT_EQ(rights, c.rights) << control << ", " << c.name;
        EXPECT_EQ(presses, c.presses) << control << ", " << c.name;
        EXPECT_EQ(moves, c.moves) << control << ", " << c.name;
    }
}

TEST(Clicks, LabelsAndImagesTakeThemAlike)
{
    expectClicksAsShared<kel::KLabel>("label");
    expectClicksAsShared<KeyedImage>("image");
}

// The control passes its click on as it stands; the handler guards itself, as
// the owner's handlers do: an error ends that handler, and the next click
// reaches it again.
TEST(KeyedImage, ErrorInAHandlerShowsTheBoxAndGoesOn)
{
    kel::test::resetRecorders();
    KeyedImage img;
    img.resize(30, 30);
    int reached = 0;
    QObject::connect(&img, &KeyedImage::clicked, [&] {
        kel::guarded([&] {
            ++reached;
            throw kel::Error("Broken picture");
        });
    });
    click(&img, {5, 5}, Qt::LeftButton, {5, 5});
    click(&img, {5, 5}, Qt::LeftButton, {5, 5});
    EXPECT_EQ(reached, 2);
    ASSERT_EQ(kel::test::errorBoxes().size(), 2);
    EXPECT_EQ(kel::test::errorBoxes().front(), QStringLiteral("Broken picture."));
    kel::test::resetRecorders();
}

// What a label draws: whether any pixel is pure text red, and whether any is white.
struct Drawn {
    bool red = false;
    bool white = false;
};

Drawn drawn(QWidget* label)
{
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Drawn d;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            d.red = d.red || (qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 0);
            d.white = d.white || (qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255);
        }
    return d;
}

// Judged by the pixels drawn, not the palette: a style sheet on a label would
// keep drawing white whatever the hover code sets.
void expectDrawn(QWidget* label, bool red, const char* what)
{
    const Drawn d = drawn(label);
    EXPECT_EQ(d.red, red) << what << ": red text";
    EXPECT_EQ(d.white, !red) << what << ": white text";
}

TEST(Hover, RedOnMoveWhiteOnLeaveSenderOnly)
{
    QWidget parent;
    auto* first = new kel::KLabel("one", &parent);
    auto* second = new kel::KLabel("two", &parent);
    QFont bold = first->font();
    bold.setBold(true);
    first->setFont(bold);
    kel::addHoverColours(first);
    kel::addHoverColours(second);
    expectDrawn(first, false, "first at rest");

    send(first, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    expectDrawn(first, true, "first under the pointer");
    expectDrawn(second, false, "second at rest");

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(first, &leave);
    send(second, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    expectDrawn(first, false, "first after leaving");
    expectDrawn(second, true, "second under the pointer");
    EXPECT_TRUE(first->font().bold());

    // The game's own clickable texts: the menu's entries and the help window's "Ok".
    kel::test::ScratchDir dir;
    kel::test::makeGame({});
    splashView().timer().stop();
    const std::pair<QWidget*, const char*> labels[] = {
        {menuView().newGameEntry(), "new game"}, {menuView().loadEntry(), "load game"}, {menuView().soundEntry(), "sound"},
        {menuView().helpEntry(), "help"},     {menuView().exitEntry(), "exit"},      {helpView().okLabel(), "help's Ok"},
    };
    for (const auto& [label, name] : labels) {
        expectDrawn(label, false, name);
        send(label, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
        expectDrawn(label, true, name);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        expectDrawn(label, false, name);
    }
    kel::test::endGame();
}

TEST(Placement, CentreOnScreen)
{
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {{g.width() - 101, g.height() - 51}, {g.x() + 50, g.y() + 25}}, // odd difference rounds down
        {{g.width() - 100, g.height() - 50}, {g.x() + 50, g.y() + 25}},
        {{g.width(), g.height()}, g.topLeft()},
        {{g.width() + 301, g.height() + 40}, g.topLeft()}, // larger than the screen: never negative
        {{g.width() - 10, g.height() + 40}, {g.x() + 5, g.y()}},
    };
    for (const Case& c : cases) {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(c.size);
        kel::centreOnScreen(&w);
        EXPECT_EQ(w.pos(), c.expected) << c.size.width() << "x" << c.size.height();
    }
}

TEST(Drag, LeftPressOnTheSurfaceMovesTheWindow)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(300, 200);
    window.move(100, 100);
    auto* surface = new KeyedImage(&window);
    surface->setGeometry(0, 0, 300, 40);
    auto* control = new kel::KLabel("x", surface); // a control lying on the surface
    control->setGeometry(250, 5, 20, 20);
    auto* plain = new QWidget(surface); // a child that leaves presses unhandled
    plain->setGeometry(200, 5, 20, 20);
    kel::makeDragSurface(surface, &window);
    window.show();
    const QPoint start = window.pos();

    // The offscreen platform has no system move: the window follows the pointer.
    const QPoint g0(150, 120);
    send(surface, QEvent::MouseButtonPress, {50, 20}, Qt::LeftButton, Qt::LeftButton, g0);
    send(surface, QEvent::MouseMove, {60, 25}, Qt::NoButton, Qt::LeftButton, g0 + QPoint(10, 5));
    send(surface, QEvent::MouseMove, {80, 60}, Qt::NoButton, Qt::LeftButton, g0 + QPoint(37, -12));
    send(surface, QEvent::MouseButtonRelease, {80, 60}, Qt::LeftButton, Qt::NoButton, g0 + QPoint(37, -12));
    EXPECT_EQ(window.pos(), start + QPoint(37, -12));
    // After the release further movement does nothing.
    send(surface, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton, g0 + QPoint(90, 90));
    EXPECT_EQ(window.pos(), start + QPoint(37, -12));

    // A right press does not move, and its release still reaches the surface.
    int rights = 0;
    QObject::connect(surface, &KeyedImage::rightClicked, [&] { ++rights; });
    const QPoint at = window.pos();
    send(surface, QEvent::MouseButtonPress, {50, 20}, Qt::RightButton, Qt::RightButton, g0);
    send(surface, QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::RightButton, g0 + QPoint(40, 40));
    send(surface, QEvent::MouseButtonRelease, {60, 30}, Qt::RightButton, Qt::NoButton, g0 + QPoint(40, 40));
    EXPECT_EQ(window.pos(), at);
    EXPECT_EQ(rights, 1);

    // Presses on controls over the surface do not move it, whether the control
    // takes the press or leaves it to travel on to the surface.
    for (QWidget* child : {static_cast<QWidget*>(control), plain}) {
        send(child, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, g0);
        send(child, QEvent::MouseMove, {9, 9}, Qt::NoButton, Qt::LeftButton, g0 + QPoint(30, 30));
        send(surface, QEvent::MouseMove, {9, 9}, Qt::NoButton, Qt::LeftButton, g0 + QPoint(30, 30));
        send(child, QEvent::MouseButtonRelease, {9, 9}, Qt::LeftButton, Qt::NoButton, g0 + QPoint(30, 30));
        EXPECT_EQ(window.pos(), at);
    }
}
