// Backgrounds and icons stored as ready pixels: the build's stored form reads
// back as the very picture the PNG gives (transparency included), from aligned
// or unaligned bytes; a stored form that does not match its header is refused,
// and the PNG is read instead.
#include "present/StoredPicture.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// The windows' icon lives in resources of its own, registered by name.
static void initIcons() { Q_INIT_RESOURCE(icons); }

namespace {

QImage sample(QImage::Format format)
{
    QImage img(37, 23, format);   // an odd width: no row is padded
    img.fill(QColor(10, 200, 30));
    QPainter p(&img);
    p.fillRect(3, 4, 20, 9, QColor(250, 0, 90, 128));
    return img;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Bytes placed at a chosen offset from an 8-byte boundary.
struct Placed {
    std::vector<unsigned char> buffer;
    const uchar* data;
    Placed(const QByteArray& bytes, int offset)
        : buffer(bytes.size() + 16)
    {
        auto base = reinterpret_cast<std::uintptr_t>(buffer.data());
        unsigned char* at = buffer.data() + ((8 - base % 8) % 8) + offset;
        std::memcpy(at, bytes.constData(), bytes.size());
        data = at;
    }
};

} // namespace

TEST(StoredPicture, ReadsBackThePictureFromAlignedAndUnalignedBytes)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage picture = sample(format);
        const QByteArray bytes = kel::storedPictureBytes(picture);
        for (int offset : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", offset " << offset);
            const Placed placed(bytes, offset);
            const QImage back = kel::storedPictureFromBytes(placed.data, bytes.size());
            ASSERT_FALSE(back.isNull());
            EXPECT_TRUE(samePixels(back, picture));
        }
    }
}

TEST(StoredPicture, BytesThatDoNotMatchTheirHeaderAreRefused)
{
    const QByteArray good = kel::storedPictureBytes(sample(QImage::Format_RGB32));
    auto withWord = [&](int at, quint32 value) {
        QByteArray b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(32)},
        {"one byte short", good.chopped(1)},
        {"one byte over", good + 'x'},
        {"other magic", QByteArray("KPX2") + good.mid(4)},
        {"no width", withWord(4, 0)},
        {"huge height", withWord(8, 0x7fffffff)},
        {"padded rows", withWord(12, 37 * 4 + 4)},
        {"not a 32-bit format", withWord(16, quint32(QImage::Format_RGB888))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(kel::storedPictureFromBytes(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size())
                        .isNull());
    }
}

// The program's big backgrounds are compiled in both ways, uncompressed, and
// agree pixel for pixel; a picture without a stored form is decoded.
TEST(StoredPicture, TheBuiltInBackgroundsAndIconsReadAsTheirPngs)
{
    initIcons();
    for (const char* name : {":/assets/splash.png", ":/assets/menu.png", ":/assets/scene.png",
                             ":/assets/kelvarra-48.png", ":/assets/kelvarra-128.png"}) {
        SCOPED_TRACE(name);
        const QString png = QString::fromLatin1(name);
        const QResource stored(kel::storedPictureFor(png));
        ASSERT_TRUE(stored.isValid()) << "the build stores its pixels";
        EXPECT_EQ(stored.compressionAlgorithm(), QResource::NoCompression);
        const QImage read = kel::loadPicture(png);
        ASSERT_FALSE(read.isNull());
        EXPECT_TRUE(samePixels(read, QImage(png)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.png"));
    ASSERT_TRUE(sample(QImage::Format_RGB32).save(path));
    QFile pix(dir.filePath(QStringLiteral("plain.pix")));   // beside it, but not compiled in: not used
    ASSERT_TRUE(pix.open(QIODevice::WriteOnly));
    pix.write("KPX1 damaged");
    pix.close();
    EXPECT_TRUE(samePixels(kel::loadPicture(path), sample(QImage::Format_RGB32)));
    EXPECT_TRUE(kel::loadPicture(dir.filePath(QStringLiteral("none.png"))).isNull());
}
