#pragma once
// Built-in pictures decoded when they are first needed rather than when their
// window is made: a background label that decodes its picture at its first
// painting, and an image value that decodes at its first use.
#include <QImage>
#include <QLabel>
#include <QString>

namespace kel {

// A picture file read at first use; afterwards it behaves as the decoded image.
// A file that cannot be read gives a null image, as QImage(path) would.
class LazyImage {
public:
    LazyImage() = default;
    // `format`: the image is converted to it once decoded (Format_Invalid keeps
    // the file's own format).
    explicit LazyImage(const QString& path, QImage::Format format = QImage::Format_Invalid);

    const QImage& image() const;
    operator const QImage&() const { return image(); }
    bool isNull() const { return image().isNull(); }
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    bool decoded() const { return m_path.isEmpty(); }

private:
    mutable QImage m_image;
    mutable QString m_path; // cleared once decoded
    QImage::Format m_format = QImage::Format_Invalid;
};

// A window's background: the picture drawn unscaled at the top-left corner,
// read at the label's first painting (from its stored pixels when the build
// made them, see StoredPicture.h, else decoded).
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(const QString& path, QWidget* parent = nullptr);

    bool decoded() const { return m_path.isEmpty(); }
    // The picture, read now if it has not been painted yet.
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    mutable QImage m_picture;
    mutable QString m_path; // cleared once read
};

} // namespace kel
