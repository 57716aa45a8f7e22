// JPEG decoding through libjpeg: colours, positions, broken and hostile files.
#include "JpegMaker.h"
#include "TestSupport.h"

#include "platform/Errors.h"
#include "platform/Jpeg.h"

#include <QApplication>
#include <QPalette>
#include <cstdlib>
#include <jerror.h>

#include <gtest/gtest.h>

// Readable failure output for texts and lists of texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using kel::JpegPicture;
using namespace kel::test;

namespace {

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

} // namespace
