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

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

// The message of the kel::Error that body throws ("" when it throws none).
template <class F>
std::string errorOf(F&& body)
{
    try {
        body();
    } catch (const kel::Error& e) {
        return e.message().toStdString();
    }
    return {};
}

bool near(QRgb a, QColor b, int tol = 12)
{
    return std::abs(qRed(a) - b.red()) <= tol && std::abs(qGreen(a) - b.green()) <= tol
        && std::abs(qBlue(a) - b.blue()) <= tol;
}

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

// ---- decoding ---------------------------------------------------------------

struct ColourCase {
    const char* name;
    JpegKind kind;
    std::vector<unsigned char> samples;
    QColor expected;
    bool progressive;
};

class Colours : public ::testing::TestWithParam<ColourCase> {};

// Every colour model comes out as 24-bit RGB at full size.
TEST_P(Colours, DecodeToRgbAtFullSize)
{
    const auto& c = GetParam();
    JpegPicture pic;
    pic.loadBytes(makeJpeg(37, 21, c.kind, [&](int, int) { return c.samples; }, c.progressive));
    EXPECT_EQ(pic.width(), 37);
    EXPECT_EQ(pic.height(), 21);
    const QImage img = pic.decode();
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    ASSERT_EQ(img.size(), QSize(37, 21));
    for (QPoint p : {QPoint(0, 0), QPoint(36, 20), QPoint(18, 10)})
        EXPECT_TRUE(near(img.pixel(p), c.expected))
            << c.name << " at " << p.x() << "," << p.y() << ": " << std::hex << img.pixel(p);
}

INSTANTIATE_TEST_SUITE_P(Jpeg, Colours, ::testing::Values(
    ColourCase{"rgb", JpegKind::Rgb, {200, 40, 90}, QColor(200, 40, 90), false},
    ColourCase{"rgbProgressive", JpegKind::Rgb, {20, 160, 240}, QColor(20, 160, 240), true},
    ColourCase{"gray", JpegKind::Gray, {77}, QColor(77, 77, 77), false},
    // Adobe's CMYK is stored inverted: 255 means no ink. This is pure red.
    ColourCase{"cmykAdobe", JpegKind::CmykAdobe, {255, 0, 0, 255}, QColor(255, 0, 0), false},
    // Without the Adobe marker the samples are plain ink amounts: pure blue.
    ColourCase{"cmykPlain", JpegKind::CmykPlain, {255, 255, 0, 0}, QColor(0, 0, 255), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Jpeg, PositionsSurviveDecoding)
{
    // Left half red, right half blue, bottom rows green: catches swapped axes,
    // wrong strides and mirrored rows.
    auto px = [](int x, int y) -> std::vector<unsigned char> {
        if (y >= 24)
            return {0, 255, 0};
        return x < 40 ? std::vector<unsigned char>{255, 0, 0} : std::vector<unsigned char>{0, 0, 255};
    };
    JpegPicture pic;
    pic.loadBytes(makeJpeg(81, 33, JpegKind::Rgb, px));
    const QImage img = pic.decode();
    EXPECT_TRUE(near(img.pixel(5, 5), Qt::red));
    EXPECT_TRUE(near(img.pixel(75, 5), Qt::blue));
    EXPECT_TRUE(near(img.pixel(5, 30), Qt::green));
    EXPECT_TRUE(near(img.pixel(75, 30), Qt::green));
}

// ---- error numbers come from libjpeg -----------------------------------------

TEST(Jpeg, EmptyInputIsLibjpegNumber42AtDecode)
{
    ASSERT_EQ(JERR_INPUT_EMPTY, 42);   // the number the game reports is libjpeg's own
    JpegPicture pic;
    EXPECT_EQ(errorOf([&] { pic.loadBytes(""); }), "");
    EXPECT_FALSE(pic.empty());
    EXPECT_EQ(pic.width(), 0);
    EXPECT_EQ(errorOf([&] { (void)pic.decode(); }), jpegError(JERR_INPUT_EMPTY));
    EXPECT_EQ(kel::jpegErrorText(JERR_INPUT_EMPTY), QStringLiteral("Empty input file"));
}

struct BadHeaderCase {
    const char* name;
    std::string bytes;
    int code;
};

class BadHeader : public ::testing::TestWithParam<BadHeaderCase> {};

// A file that is not a JPEG fails at load with the header's own number and
// leaves nothing loaded.
TEST_P(BadHeader, FailsAtLoadWithHeaderNumber)
{
    const auto& c = GetParam();
    JpegPicture pic;
    pic.loadBytes(solidRgbJpeg(8, 8, 1, 2, 3));
    EXPECT_EQ(errorOf([&] { pic.loadBytes(c.bytes); }), jpegError(c.code));
    EXPECT_TRUE(pic.empty());
    EXPECT_TRUE(pic.decode().isNull());
}

INSTANTIATE_TEST_SUITE_P(Jpeg, BadHeader, ::testing::Values(
    BadHeaderCase{"text", "act1=1\r\nact2=Go\r\n", JERR_NO_SOI},
    BadHeaderCase{"oneByte", "\xFF", JERR_NO_SOI},
    BadHeaderCase{"soiOnly", "\xFF\xD8", JERR_NO_IMAGE},
    BadHeaderCase{"soiEoi", "\xFF\xD8\xFF\xD9", JERR_NO_IMAGE},
    BadHeaderCase{"headerCut", solidRgbJpeg(16, 16, 9, 9, 9).substr(0, 30), JERR_NO_IMAGE},
    BadHeaderCase{"zeroWidth", withClaimedSize(solidRgbJpeg(16, 16, 9, 9, 9), 0, 16), JERR_EMPTY_IMAGE}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    unsigned w, h;
    bool loads;
};

class ClaimedSize : public ::testing::TestWithParam<SizeCase> {};

// A header claiming an absurd size fails with libjpeg's too-big number before
// anything is allocated; sizes a real picture could have still load.
TEST_P(ClaimedSize, AbsurdSizesFailAtLoad)
{
    const auto& c = GetParam();
    JpegPicture pic;
    const std::string e = errorOf([&] { pic.loadBytes(withClaimedSize(solidRgbJpeg(16, 16, 9, 9, 9), c.w, c.h)); });
    if (c.loads) {
        EXPECT_EQ(e, "");
        EXPECT_EQ(pic.width(), int(c.w));
        EXPECT_EQ(pic.height(), int(c.h));
    } else {
        EXPECT_EQ(e, jpegError(JERR_IMAGE_TOO_BIG));
        EXPECT_TRUE(pic.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Jpeg, ClaimedSize, ::testing::Values(
    SizeCase{"max16bit", 65535, 65535, false},
    SizeCase{"hundredMegapixels", 10000, 10000, false},
    SizeCase{"longStrip", 65000, 1000, false},
    SizeCase{"largePhoto", 7000, 7000, true},
    SizeCase{"veryWideThin", 65000, 16, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A progressive file can repeat scans without end; each costs a pass over the
// whole picture. Real encoders write about ten; a thousand is refused.
TEST(Jpeg, EndlessScansAreRefused)
{
    const std::string prog = makeJpeg(16, 16, JpegKind::Rgb, [](int x, int y) {
        return std::vector<unsigned char>{static_cast<unsigned char>(x * 16), static_cast<unsigned char>(y * 16), 40};
    }, true);
    const std::size_t lastScan = prog.rfind("\xFF\xDA");
    const std::size_t end = prog.rfind("\xFF\xD9");
    ASSERT_LT(lastScan, end);
    auto repeated = [&](int times) {
        std::string out = prog.substr(0, end);
        for (int i = 0; i < times; ++i)
            out += prog.substr(lastScan, end - lastScan);
        return out + "\xFF\xD9";
    };
    JpegPicture pic;
    pic.loadBytes(repeated(200));
    EXPECT_EQ(pic.decode().size(), QSize(16, 16));
    pic.loadBytes(repeated(1200));
    EXPECT_EQ(errorOf([&] { (void)pic.decode(); }), jpegError(JERR_OUT_OF_MEMORY));
}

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
