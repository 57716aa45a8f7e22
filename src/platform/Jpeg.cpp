#include "platform/Jpeg.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace kel {

namespace {

// No real picture comes near this; a header that claims more (65535 x 65535
// would need 12 GB of pixels) fails before anything is allocated.
constexpr std::uint64_t kMaxPixels = 50'000'000;

// A progressive picture with thousands of scans costs a full pass over the
// coefficients per scan; real encoders write about ten. More are refused as
// a resource limit, with libjpeg's out-of-memory number (JERR_OUT_OF_MEMORY).
constexpr int kMaxScans = 1000;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings;       // warnings passed over, and the first one's number
    int firstWarning;
};

extern "C" void onErrorExit(j_common_ptr cinfo)
{
    auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(mgr->jump, 1);
}

extern "C" void onOutputMessage(j_common_ptr) {}

// Warnings (a truncated file, corrupt data that can be skipped) are ignored, so
// such a picture decodes as far as it goes. Only the scan count is watched.
extern "C" void onEmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) {   // a warning; higher levels are trace notes
        auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
        if (!mgr->warnings++)
            mgr->firstWarning = cinfo->err->msg_code;
    }
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->global_state > 0 && d->input_scan_number > kMaxScans)
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 100);
    }
}

QString errorText(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

// One decoder over a byte buffer. The functions that can reach error_exit
// set their own jump point and hold no C++ objects, so the long jump skips
// no destructor; they return libjpeg's message number, 0 on success.
struct Decoder {
    jpeg_decompress_struct cinfo {};
    ErrorManager err {};
    bool created = false;

    Decoder()
    {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onErrorExit;
        err.pub.output_message = onOutputMessage;
        err.pub.emit_message = onEmitMessage;
    }
    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int code() const { return err.pub.msg_code; }

    // Creates the decoder, attaches the bytes and reads the header. An empty
    // buffer is refused by libjpeg's own memory source (JERR_INPUT_EMPTY).
    int readHeader(const unsigned char* data, unsigned long size)
    {
        if (setjmp(err.jump))
            return code();
        jpeg_create_decompress(&cinfo);
        created = true;
        jpeg_mem_src(&cinfo, data, size);
        jpeg_read_header(&cinfo, TRUE);
        // Too big is reported with libjpeg's JERR_IMAGE_TOO_BIG number (the
        // same one libjpeg gives for a side above its own dimension limit).
        if (std::uint64_t(cinfo.image_width) * cinfo.image_height > kMaxPixels)
            ERREXIT1(&cinfo, JERR_IMAGE_TOO_BIG, unsigned(cinfo.image_width));
        return 0;
    }

    // Chooses RGB output (CMYK pictures come out as CMYK and are converted by
    // hand, libjpeg has no CMYK to RGB conversion) and starts decoding.
    // With forScreen, pictures that are not CMYK come out as opaque 32-bit pixels
    // in QImage::Format_RGB32's byte order, where the library can do that.
    int start(bool forScreen)
    {
        if (setjmp(err.jump))
            return code();
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
#ifdef JCS_ALPHA_EXTENSIONS
        if (forScreen && !cmyk)
            cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
#else
        (void)forScreen;
#endif
        cinfo.scale_num = 1;
        cinfo.scale_denom = 1;
        jpeg_start_decompress(&cinfo);
        return 0;
    }

    // Reads every row into rgb (stride bytes apart); CMYK rows go through a
    // row buffer from libjpeg's own pool.
    int readRows(unsigned char* rgb, std::size_t stride)
    {
        if (setjmp(err.jump))
            return code();
        const bool cmyk = cinfo.out_color_space == JCS_CMYK;
        const JDIMENSION w = cinfo.output_width;
        JSAMPARRAY cmykRow = nullptr;
        if (cmyk)
            cmykRow = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, w * 4, 1);
        // Adobe writes CMYK inverted (0 = full ink); others write it plainly.
        const bool inverted = cinfo.saw_Adobe_marker;
        while (cinfo.output_scanline < cinfo.output_height) {
            unsigned char* out = rgb + std::size_t(cinfo.output_scanline) * stride;
            JSAMPROW row = cmyk ? cmykRow[0] : out;
            if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
                break;   // cannot happen with a memory source; never loop for ever
            if (cmyk) {
                const unsigned char* s = cmykRow[0];
                for (JDIMENSION x = 0; x < w; ++x, s += 4, out += 3) {
                    unsigned c = s[0], m = s[1], y = s[2], k = s[3];
                    if (!inverted) {
                        c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
                    }
                    out[0] = static_cast<unsigned char>((c * k + 127) / 255);
                    out[1] = static_cast<unsigned char>((m * k + 127) / 255);
                    out[2] = static_cast<unsigned char>((y * k + 127) / 255);
                }
            }
        }
        jpeg_finish_decompress(&cinfo);
        return 0;
    }
};

const unsigned char* bytesOf(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

void JpegPicture::loadFile(const std::string& path)
{
    clear();
    loadBytes(files::readFile(path));
}

void JpegPicture::loadBytes(std::string bytes)
{
    clear();
    if (!bytes.empty()) {
        Decoder d;
        if (int code = d.readHeader(bytesOf(bytes), bytes.size()))
            throw Error(errorText(code));
        m_width = int(d.cinfo.image_width);
        m_height = int(d.cinfo.image_height);
    }
    // An empty file loads; it fails when decoded.
    m_bytes = std::move(bytes);
    m_loaded = true;
}

bool JpegPicture::empty() const { return !m_loaded; }
int JpegPicture::width() const { return m_width; }
int JpegPicture::height() const { return m_height; }

QImage JpegPicture::decode() const { return decodeAs(Pixels::Rgb888); }

QImage JpegPicture::decode(Damage& damage) const { return decodeAs(Pixels::Rgb888, {}, &damage); }

QImage JpegPicture::decodeForScreen(QImage reuse) const
{
    QImage image = decodeAs(Pixels::Screen, std::move(reuse));
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);   // CMYK, or a library without 32-bit output
    return image;
}

QImage JpegPicture::decodeAs(Pixels pixels, QImage reuse, Damage* damage) const
{
    if (!m_loaded)
        return {};
    Decoder d;
    if (int code = d.readHeader(bytesOf(m_bytes), m_bytes.size()))
        throw Error(errorText(code));
    if (int code = d.start(pixels == Pixels::Screen))
        throw Error(errorText(code));
    const bool wide = d.cinfo.out_color_space != JCS_RGB && d.cinfo.out_color_space != JCS_CMYK;
    const QSize size(int(d.cinfo.output_width), int(d.cinfo.output_height));
    const QImage::Format format = wide ? QImage::Format_RGB32 : QImage::Format_RGB888;
    QImage image;
    if (!reuse.isNull() && reuse.size() == size && reuse.format() == format && reuse.isDetached())
        image = std::move(reuse);   // every row is written below
    else
        image = QImage(size, format);
    if (image.isNull())
        throw Error(errorText(JERR_OUT_OF_MEMORY));
    if (int code = d.readRows(image.bits(), std::size_t(image.bytesPerLine())))
        throw Error(errorText(code));
    if (damage)
        *damage = {d.err.warnings, d.err.firstWarning};
    return image;
}

void JpegPicture::clear()
{
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_loaded = false;
    m_width = 0;
    m_height = 0;
}

QString jpegErrorText(int messageNumber)
{
    jpeg_error_mgr mgr;
    jpeg_std_error(&mgr);
    if (messageNumber < 0 || messageNumber > mgr.last_jpeg_message || !mgr.jpeg_message_table[messageNumber])
        return errorText(messageNumber);
    return QString::fromLatin1(mgr.jpeg_message_table[messageNumber]);
}

} // namespace kel
