#pragma once
// Window backgrounds kept in the program as pixels ready to draw, so a window's
// first painting does not wait for a PNG decoder. The build turns each big
// background "NAME.png" into "NAME.pix" beside it in the resources: a 32-byte
// header ("KPX1", width, height, bytes per line, the pixel format, in the
// building machine's byte order) and the rows as they lie in memory.
// The PNG is read instead whenever the stored form is missing or does not
// match its header.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kel {

// The picture at `path` (a PNG in the resources or elsewhere): from the stored
// form beside it when there is a sound one, without copying its pixels where
// the resource data allows; else decoded from the file. Null when neither reads.
QImage loadPicture(const QString& path);

// The stored form's name for a picture: "NAME.pix" for "NAME.png".
QString storedPictureFor(const QString& path);

// The stored form of `picture` (turned into 32-bit RGB first), and the image
// read back from such bytes (null when they do not hold one). The image does
// not copy the bytes when they are suitably aligned: they must outlive it.
QByteArray storedPictureBytes(const QImage& picture);
QImage storedPictureFromBytes(const uchar* data, qint64 size);

} // namespace kel
