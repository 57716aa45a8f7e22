// Pictures decoded at first need: a background label decodes at its first
// painting and then paints the picture exactly as a label holding the pixmap
// did; an image value decodes at first use. A missing file paints nothing and
// gives a null image, as the eager way did.
#include "present/LazyPicture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

QImage sample()
{
    QImage img(60, 40, QImage::Format_RGB888);
    img.fill(QColor(255, 255, 255));
    QPainter p(&img);
    p.fillRect(5, 5, 50, 30, QColor(40, 90, 10));
    p.fillRect(20, 10, 7, 3, QColor(200, 0, 30));
    return img;
}

struct Files {
    QTemporaryDir dir;
    QString picture;
    Files()
        : picture(dir.filePath(QStringLiteral("back.png")))
    {
        sample().save(picture);
    }
};

} // namespace

TEST(LazyPicture, LabelDecodesAtFirstPaintingAndPaintsThePicture)
{
    Files files;
    ASSERT_TRUE(files.dir.isValid());
    QWidget window;
    window.resize(70, 50);
    auto* label = new kel::PictureLabel(files.picture, &window);
    label->setGeometry(0, 0, 70, 50);
    EXPECT_FALSE(label->decoded()) << "decoded when made";

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(label->decoded());
    const QImage want = sample().convertToFormat(QImage::Format_RGB32);
    int mismatches = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            mismatches += shot.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(label->picture().size(), want.size());
}

// Controls above the background leave it an irregular area to paint (several
// rectangles, strips beside and between them): all of it shows the picture,
// and nothing of it reaches the controls.
TEST(LazyPicture, LabelPaintsAllOfAnIrregularAreaAroundOpaqueControls)
{
    Files files;
    ASSERT_TRUE(files.dir.isValid());
    QWidget window;
    window.resize(60, 40);
    auto* label = new kel::PictureLabel(files.picture, &window);
    label->setGeometry(0, 0, 60, 40);
    const QRect covers[] = {QRect(3, 4, 20, 30), QRect(30, 0, 10, 12), QRect(30, 20, 25, 15)};
    for (const QRect& r : covers) {
        auto* control = new QWidget(&window);
        control->setGeometry(r);
        control->setAutoFillBackground(true);
        QPalette pal = control->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 255));
        control->setPalette(pal);
    }

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage want = sample().convertToFormat(QImage::Format_RGB32);
    int pictureWrong = 0, controlWrong = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const bool covered = std::any_of(std::begin(covers), std::end(covers),
                                             [&](const QRect& r) { return r.contains(x, y); });
            if (covered)
                controlWrong += shot.pixel(x, y) != qRgb(0, 0, 255);
            else
                pictureWrong += shot.pixel(x, y) != want.pixel(x, y);
        }
    EXPECT_EQ(pictureWrong, 0);
    EXPECT_EQ(controlWrong, 0);
}

TEST(LazyPicture, LabelWithoutItsPictureLeavesTheParentShowing)
{
    QWidget window;
    window.resize(30, 20);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    window.setPalette(pal);
    auto* label = new kel::PictureLabel(QStringLiteral("/nonexistent/none.png"), &window);
    label->setGeometry(0, 0, 30, 20);
    const QImage shot = window.grab().toImage();
    EXPECT_TRUE(label->picture().isNull());
    EXPECT_EQ(shot.pixel(10, 10), qRgb(0, 0, 255));
}

TEST(LazyPicture, ImageDecodesAtFirstUseInTheAskedFormat)
{
    Files files;
    ASSERT_TRUE(files.dir.isValid());
    const QImage want = sample().convertToFormat(QImage::Format_RGB32);

    kel::LazyImage kept(files.picture);
    kel::LazyImage converted(files.picture, QImage::Format_RGB32);
    EXPECT_FALSE(kept.decoded());
    EXPECT_FALSE(converted.decoded());

    EXPECT_EQ(converted.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(converted.image(), want);
    EXPECT_TRUE(converted.decoded());
    EXPECT_FALSE(kept.decoded()) << "the other copy stays undecoded";
    const QImage& asImage = kept; // the conversion used where an image is asked for
    EXPECT_EQ(asImage.convertToFormat(QImage::Format_RGB32), want);
    EXPECT_EQ(kept.width(), 60);
    EXPECT_EQ(kept.height(), 40);

    // Decoded once: a later change of the file does not reach a decoded value.
    QImage(5, 5, QImage::Format_RGB32).save(files.picture);
    EXPECT_EQ(converted.image(), want);

    const kel::LazyImage missing(QStringLiteral("/nonexistent/none.png"), QImage::Format_RGB32);
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(kel::LazyImage().isNull());
}
