// The scene picture view: load failures, fitting and painting.
#include "JpegMaker.h"
#include "TestSupport.h"

#include "platform/Errors.h"
#include "platform/Jpeg.h"
#include "scene/PictureView.h"

#include <QApplication>
#include <QPalette>
#include <cstdlib>
#include <jerror.h>

#include <gtest/gtest.h>

// Readable failure output for texts and lists of texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using kel::JpegPicture;
using kel::PictureView;
using namespace kel::test;

namespace {

QImage render(QWidget& w)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);   // anything nobody painted stays magenta
    w.render(&img);
    return img;
}

class Picture : public ::testing::Test {
protected:
    void SetUp() override { resetRecorders(); }
    void TearDown() override { resetRecorders(); }
    ScratchDir dir;
};

TEST_F(Picture, OpenErrorPropagatesAsIs)
{
    JpegPicture pic;
    const std::string e = errorOf([&] { pic.loadFile("Temp/Picture_3.jpg"); });
    EXPECT_EQ(e.rfind("Cannot open file \"", 0), 0u) << e;
    EXPECT_NE(e.find("Picture_3.jpg"), std::string::npos) << e;
    EXPECT_TRUE(pic.empty());
}

// ---- the picture control ------------------------------------------------------

TEST_F(Picture, EmptyFileFailsAtFirstPaintingReportedOnce)
{
    dir.write("Temp/Picture_1.jpg", "");
    PictureView view;
    view.loadFromFile("Temp/Picture_1.jpg");   // no error yet
    EXPECT_TRUE(view.hasPicture());
    const QImage first = render(view);
    // Never a box inside a painting: it comes once the event loop runs.
    EXPECT_TRUE(errorBoxes().isEmpty());
    render(view);
    QCoreApplication::processEvents();
    render(view);
    EXPECT_FALSE(view.ensureDecoded());
    QCoreApplication::processEvents();
    EXPECT_EQ(errorBoxes(), QStringList{QStringLiteral("JPEG error #42.")});
    // The failed picture paints nothing: the opaque control is plain black.
    EXPECT_EQ(first.pixel(350, 148), qRgb(0, 0, 0));

    // A new picture decodes again and draws.
    dir.write("Temp/Picture_2.jpg", solidRgbJpeg(703, 296, 250, 250, 0));
    view.loadFromFile("Temp/Picture_2.jpg");
    EXPECT_TRUE(near(render(view).pixel(350, 148), Qt::yellow));
    QCoreApplication::processEvents();
    EXPECT_EQ(errorBoxes().size(), 1);
}

TEST_F(Picture, FailedLoadLeavesViewEmpty)
{
    dir.write("Temp/Picture_1.jpg", solidRgbJpeg(703, 296, 250, 250, 0));
    dir.write("Temp/Picture_2.jpg", "not a picture");
    PictureView view;
    view.loadFromFile("Temp/Picture_1.jpg");
    EXPECT_EQ(errorOf([&] { view.loadFromFile("Temp/Picture_2.jpg"); }), jpegError(JERR_NO_SOI));
    EXPECT_FALSE(view.hasPicture());
    EXPECT_EQ(render(view).pixel(350, 148), qRgb(0, 0, 0));   // the old picture is gone
    EXPECT_NE(errorOf([&] { view.loadFromFile("Temp/missing.jpg"); }), "");
    EXPECT_FALSE(view.hasPicture());
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorBoxes().isEmpty());   // load errors go to the caller, not a box
}

TEST_F(Picture, TruncatedFileShowsPartlyWithoutError)
{
    // Red on top, blue below; cut the file after a third of its bytes.
    const std::string whole = makeJpeg(703, 296, JpegKind::Rgb, [](int, int y) {
        return y < 40 ? std::vector<unsigned char>{255, 0, 0} : std::vector<unsigned char>{0, 0, 255};
    });
    dir.write("Temp/Picture_5.jpg", whole.substr(0, whole.size() / 3));
    PictureView view;
    view.loadFromFile("Temp/Picture_5.jpg");
    const QImage img = render(view);
    EXPECT_TRUE(view.ensureDecoded());
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorBoxes().isEmpty());
    EXPECT_TRUE(near(img.pixel(10, 5), Qt::red));          // decoded part
    // Past the cut libjpeg fills the blocks with mid-grey: not the blue that
    // was never read, and not left unpainted.
    const QRgb last = img.pixel(690, 292);
    EXPECT_TRUE(near(last, QColor(128, 128, 128), 4)) << std::hex << last;
}

// One scene's picture after another of the same size: the second is decoded
// into the first one's memory, and nothing of the first shows through, not
// even below where a truncated second file ends.
TEST_F(Picture, EachPictureShowsOnlyItsOwnPixels)
{
    const std::string green = makeJpeg(703, 296, JpegKind::Rgb, [](int, int) {
        return std::vector<unsigned char>{0, 255, 0};
    });
    const std::string red = makeJpeg(703, 296, JpegKind::Rgb, [](int, int) {
        return std::vector<unsigned char>{255, 0, 0};
    });
    dir.write("Temp/Picture_2.jpg", green);
    dir.write("Temp/Picture_3.jpg", red.substr(0, red.size() / 3));
    dir.write("Temp/Picture_4.jpg", red);
    PictureView view;
    view.loadFromFile("Temp/Picture_2.jpg");
    EXPECT_TRUE(near(render(view).pixel(350, 290), Qt::green));
    view.clear();   // as the scene window's hide handler
    view.loadFromFile("Temp/Picture_3.jpg");
    const QImage cut = render(view);
    EXPECT_TRUE(near(cut.pixel(10, 5), Qt::red));
    EXPECT_TRUE(near(cut.pixel(690, 292), QColor(128, 128, 128), 4)) << std::hex << cut.pixel(690, 292);
    view.clear();
    view.loadFromFile("Temp/Picture_4.jpg");
    const QImage whole = render(view);
    EXPECT_TRUE(near(whole.pixel(10, 5), Qt::red));
    EXPECT_TRUE(near(whole.pixel(690, 292), Qt::red));
    EXPECT_TRUE(errorBoxes().isEmpty());
}

struct FitCase {
    const char* name;
    QSize picture;
    QRect drawn;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

// The largest rectangle with the picture's proportions that fits 703 x 296,
// centred both ways; small pictures are enlarged.
TEST_P(Fit, LargestProportionalCentred)
{
    const auto& c = GetParam();
    EXPECT_EQ(PictureView::fitRect(c.picture, QSize(703, 296)), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Pict, Fit, ::testing::Values(
    FitCase{"exact", {703, 296}, {0, 0, 703, 296}},
    FitCase{"doubleSize", {1406, 592}, {0, 0, 703, 296}},
    FitCase{"wide", {1406, 296}, {0, 74, 703, 148}},
    FitCase{"tall", {100, 400}, {314, 0, 74, 296}},
    FitCase{"square", {1000, 1000}, {203, 0, 296, 296}},
    FitCase{"tinyEnlarged", {10, 5}, {55, 0, 592, 296}},
    FitCase{"onePixel", {1, 1}, {203, 0, 296, 296}},
    FitCase{"hairline", {7030, 1}, {0, 147, 703, 1}},
    FitCase{"sliver", {1, 7000}, {351, 0, 1, 296}},
    FitCase{"empty", {0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Picture, DrawsScaledIntoTheFittedRectangle)
{
    // A tiny square picture is enlarged to 296 x 296 in the middle.
    dir.write("Temp/Picture_7.jpg", solidRgbJpeg(16, 16, 0, 200, 0));
    PictureView view;
    view.loadFromFile("Temp/Picture_7.jpg");
    EXPECT_EQ(view.pictureRect(), QRect(203, 0, 296, 296));
    const QImage img = render(view);
    EXPECT_TRUE(near(img.pixel(205, 2), QColor(0, 200, 0)));
    EXPECT_TRUE(near(img.pixel(496, 293), QColor(0, 200, 0)));
    EXPECT_EQ(img.pixel(200, 148), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(502, 148), qRgb(0, 0, 0));

    // After a resize the picture follows the new size.
    view.resize(100, 300);
    const QImage tall = render(view);
    EXPECT_EQ(view.pictureRect(), QRect(0, 100, 100, 100));
    EXPECT_TRUE(near(tall.pixel(50, 150), QColor(0, 200, 0)));
    EXPECT_EQ(tall.pixel(50, 50), qRgb(0, 0, 0));
}

TEST_F(Picture, TransparentLetsParentPaintBeneath)
{
    dir.write("Temp/Picture_8.jpg", solidRgbJpeg(1406, 296, 0, 0, 255));   // drawn 703 x 148
    QWidget panel;
    panel.resize(705, 521);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, Qt::red);   // red only to tell who painted
    panel.setPalette(pal);
    panel.setAutoFillBackground(true);
    auto* view = new PictureView(&panel);
    view->move(1, 0);
    view->loadFromFile("Temp/Picture_8.jpg");

    EXPECT_FALSE(view->transparent());
    EXPECT_TRUE(view->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage opaque = render(panel);
    EXPECT_EQ(opaque.pixel(300, 20), qRgb(0, 0, 0));   // the control paints its whole area

    view->setTransparent(true);
    EXPECT_TRUE(view->transparent());
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage see = render(panel);
    EXPECT_EQ(see.pixel(300, 20), qRgb(255, 0, 0));    // the panel shows beneath

    // The picture itself looks the same either way.
    for (QPoint p : {QPoint(1, 74), QPoint(350, 148), QPoint(703, 221)}) {
        EXPECT_TRUE(near(see.pixel(p), Qt::blue)) << p.x() << "," << p.y();
        EXPECT_EQ(see.pixel(p), opaque.pixel(p));
    }

    view->clear();   // a cleared transparent control shows only the panel
    EXPECT_EQ(render(panel).pixel(350, 148), qRgb(255, 0, 0));
    view->setTransparent(false);
    EXPECT_EQ(render(panel).pixel(350, 148), qRgb(0, 0, 0));
}

} // namespace
