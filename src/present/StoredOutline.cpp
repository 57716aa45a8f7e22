/*
 * Turns window outlines into bytes and back, and finds the outline for a picture path. Reading
 * runs from the path to the neighbouring file, then through checks of its size, header, bounds and
 * banding to a region. A failure on that way gives nothing, and pictureOutline() then decodes the
 * picture instead. Writer and reader share the constants and the field order, so a change of
 * layout must be made in both.
 */
#include "present/StoredOutline.h"

#include "present/Shape.h"

#include <QFile>
#include <QImage>

#include <vector>

namespace kel {

namespace {

constexpr char kMagic[4] = {'K', 'O', 'L', 'N'};
constexpr int kHeaderBytes = 4 + 2 + 2 + 4;
constexpr int kRectBytes = 8;

void put16(QByteArray& out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

int get16(const uchar* p) { return p[0] | (p[1] << 8); }

quint32 get32(const uchar* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a high byte of 128 or
    // more would reach the sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// y-x banded: rectangles sorted by band, the bands apart and in order, within
// a band the same top and bottom and apart left to right.
bool banded(const std::vector<QRect>& rects)
{
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const QRect& a = rects[i - 1];
        const QRect& b = rects[i];
        if (b.top() == a.top()) {
            // Neighbours in a band need a gap: after a rectangle ending at x = 4, one starting at
            // 5 is refused and one at 6 accepted.
            if (b.bottom() != a.bottom() || b.left() <= a.right() + 1)
                return false;
        } else if (b.top() <= a.bottom()) {
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray encodeOutline(const QRegion& outline, QSize pictureSize)
{
    // Sizes are kept in 16 bits; a picture beyond that gets no stored outline.
    if (pictureSize.width() > 0xffff || pictureSize.height() > 0xffff || pictureSize.isEmpty()
        || (!outline.isEmpty() && !QRect(QPoint(0, 0), pictureSize).contains(outline.boundingRect())))
        return {};
    QByteArray out(kMagic, 4);
    put16(out, pictureSize.width());
    put16(out, pictureSize.height());
    const int n = outline.rectCount();
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((quint32(n) >> shift) & 0xff));
    for (const QRect& r : outline) {
        put16(out, r.left());
        put16(out, r.top());
        put16(out, r.width());
        put16(out, r.height());
    }
    return out;
}

std::optional<QRegion> decodeOutline(const QByteArray& bytes, QSize* pictureSize)
{
    if (bytes.size() < kHeaderBytes || !bytes.startsWith(QByteArray(kMagic, 4)))
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const int w = get16(p + 4);
    const int h = get16(p + 6);
    const quint32 n = get32(p + 8);
    // The product is taken in 64 bits so a huge count cannot wrap round to a matching size. Two
    // rectangles need exactly 12 + 16 = 28 bytes. Passing this also bounds the reserve below by
    // the real length of the data.
    if (quint64(bytes.size() - kHeaderBytes) != quint64(n) * kRectBytes)
        return std::nullopt;
    std::vector<QRect> rects;
    rects.reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        const uchar* r = p + kHeaderBytes + std::size_t(i) * kRectBytes;
        const QRect rect(get16(r), get16(r + 2), get16(r + 4), get16(r + 6));
        // QRect's right edge is left + width - 1: in a picture 100 wide, left 90 with width 10
        // ends at 99 and passes, width 11 does not.
        if (rect.isEmpty() || rect.right() >= w || rect.bottom() >= h)
            return std::nullopt;
        rects.push_back(rect);
    }
    if (!banded(rects))
        return std::nullopt;
    if (pictureSize)
        *pictureSize = QSize(w, h);
    // A count of zero yields an empty region, which is still a valid result and distinct from
    // nothing.
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

QString outlineFileFor(const QString& picturePath)
{
    const int dot = picturePath.lastIndexOf(u'.');
    const int slash = picturePath.lastIndexOf(u'/');
    // A dot counts only after the last slash: "a.b/pic" keeps its whole name. With neither present
    // both are -1, and the path is also kept whole.
    const QString stem = dot > slash ? picturePath.left(dot) : picturePath;
    return stem + QStringLiteral(".outline");
}

std::optional<QRegion> storedOutline(const QString& picturePath)
{
    QFile f(outlineFileFor(picturePath));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A real outline is a few kilobytes; anything far larger is not one.
    constexpr qint64 kLimit = 8 * 1024 * 1024;
    if (f.size() > kLimit)
        return std::nullopt;
    return decodeOutline(f.readAll());
}

QRegion pictureOutline(const QString& picturePath)
{
    // This tests whether an outline was found, not whether it has content, so a stored empty one
    // is used as it is.
    if (auto stored = storedOutline(picturePath))
        return *stored;
    return outlineRegion(QImage(picturePath));
}

void shapeWindowToPicture(QWidget* window, const QString& picturePath)
{
    shapeWindow(window, pictureOutline(picturePath));
}

} // namespace kel
