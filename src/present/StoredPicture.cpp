/*
 * Stores a picture as a fixed header followed by raw 32-bit rows, and reads it back without
 * decoding. loadPicture() tries this form first for compiled-in pictures and falls back to the
 * picture file when the stored form is absent, compressed or malformed. Header fields are copied
 * in the machine's own byte order.
 */
#include "present/StoredPicture.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace kel {

namespace {

constexpr char kMagic[4] = {'K', 'P', 'X', '1'};
constexpr int kHeader = 32;
constexpr quint32 kLargestSide = 16384;

struct Header {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
    char reserved[12];
};
// The header is copied as one block, so padding would shift the pixels and break the size check.
static_assert(sizeof(Header) == kHeader);

bool storable(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QString storedPictureFor(const QString& path)
{
    // An empty result tells loadPicture() that there is no stored form to look for.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return {};
    return path.left(path.size() - 4) + QLatin1String(".pix");
}

QByteArray storedPictureBytes(const QImage& picture)
{
    const QImage image = storable(picture.format()) ? picture : picture.convertToFormat(QImage::Format_RGB32);
    Header h {};
    std::memcpy(h.magic, kMagic, 4);
    h.width = quint32(image.width());
    h.height = quint32(image.height());
    // Four bytes per pixel leave no padding between rows: a width of 10 gives 40.
    h.bytesPerLine = quint32(image.width()) * 4;
    h.format = quint32(image.format());
    QByteArray out(reinterpret_cast<const char*>(&h), kHeader);
    out.reserve(kHeader + qsizetype(h.bytesPerLine) * image.height());
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(h.bytesPerLine));
    return out;
}

QImage storedPictureFromBytes(const uchar* data, qint64 size)
{
    if (!data || size < kHeader)
        return {};
    Header h;
    std::memcpy(&h, data, kHeader);
    // The side limit is tested before the row length, so width * 4 stays at or below 65536 and
    // cannot overflow.
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.width == 0 || h.height == 0 || h.width > kLargestSide
        || h.height > kLargestSide || h.bytesPerLine != h.width * 4
        || !storable(static_cast<QImage::Format>(h.format))
        || size != kHeader + qint64(h.bytesPerLine) * h.height)
        return {};
    const uchar* pixels = data + kHeader;
    const auto format = static_cast<QImage::Format>(h.format);
    // QImage needs 32-bit aligned rows. When they are, the image refers to the caller's memory
    // without copying, so that memory must outlive it and its shallow copies; otherwise the rows
    // are copied into an image that owns them.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0)
        return QImage(pixels, int(h.width), int(h.height), qsizetype(h.bytesPerLine), format);
    QImage copy(int(h.width), int(h.height), format);
    if (copy.isNull())
        return {};
    for (quint32 y = 0; y < h.height; ++y)
        std::memcpy(copy.scanLine(int(y)), pixels + qsizetype(y) * h.bytesPerLine, h.bytesPerLine);
    return copy;
}

QImage loadPicture(const QString& path)
{
    const QString stored = storedPictureFor(path);
    if (!stored.isEmpty() && stored.startsWith(QLatin1Char(':'))) {
        // Compiled in: the pixels are read where they lie.
        const QResource resource(stored);
        // Compressed resource data would not be the raw bytes the reader expects.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            QImage image = storedPictureFromBytes(resource.data(), resource.size());
            if (!image.isNull())
                return image;
        }
    }
    return QImage(path);
}

} // namespace kel
