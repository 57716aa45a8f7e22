#pragma once
// JPEG pictures through libjpeg: the header is read at load, the pixels are
// decoded later (at the first painting). Fatal decoder errors become
// "JPEG error #<libjpeg message number>"; warnings are ignored, so a truncated
// file decodes partly.
#include <QImage>
#include <string>

namespace kel {

class JpegPicture {
public:
    // Reads the file and its header. An empty file loads without error (it fails
    // at decode with number 42). Fails with the open error or "JPEG error #%d".
    void loadFile(const std::string& path);
    void loadBytes(std::string bytes);   // the same, from memory
    bool empty() const;                  // nothing loaded
    int width() const;                   // from the header (0 for an empty file)
    int height() const;
    // Decodes at full size to 24-bit RGB; throws "JPEG error #%d".
    QImage decode() const;
    // The same, also telling what the decoder went past: the number of
    // libjpeg's warnings (a file cut short, corrupt data skipped) and the first
    // one's message number, 0 when there was none.
    struct Damage {
        int warnings = 0;
        int first = 0;
    };
    QImage decode(Damage& damage) const;
    // The same pixels as 32-bit opaque pixels (QImage::Format_RGB32), the form
    // painting copies fastest; libjpeg writes them directly where it can. An
    // image of the same size and format that nothing else shares, passed as
    // `reuse`, is written over instead of a new one (its memory stays warm).
    QImage decodeForScreen(QImage reuse = {}) const;
    void clear();

private:
    // The pixels decode() gives, or those decodeForScreen() gives where the library can.
    enum class Pixels { Rgb888, Screen };
    QImage decodeAs(Pixels pixels, QImage reuse = {}, Damage* damage = nullptr) const;
    std::string m_bytes;
    bool m_loaded = false;
    int m_width = 0;
    int m_height = 0;
};

// libjpeg's message number for an error, for tests and messages.
QString jpegErrorText(int messageNumber);

} // namespace kel
