/*
 * Tells whether the game could use a picture or sound, and if not, why. The first bytes name the
 * format, which settles most mix-ups without a decoder; what passes is then really decoded or
 * opened. An empty result means there is nothing to report. A SoundTrial makes its temporary
 * folder and audio back end on first need and keeps them for later files, so one object should
 * serve a whole run.
 */
#include "MediaCheck.h"

#include "Story.h"

#include "audio/Player.h"
#include "platform/Errors.h"
#include "platform/Jpeg.h"

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <fcntl.h>
#include <jerror.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// The result is shorter than n when the file is, and empty when the file cannot be opened, so
// callers must check the size before they look at a fixed offset.
std::string head(const fs::path& file, size_t n)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

// Give n when the magic holds a zero byte, since the length count would stop there.
bool startsWith(const std::string& s, const char* magic, size_t n = 0)
{
    n = n ? n : std::char_traits<char>::length(magic);
    return s.size() >= n && s.compare(0, n, magic, n) == 0;
}

bool isJpeg(const std::string& h) { return startsWith(h, "\xFF\xD8\xFF", 3); }
bool isMp3(const std::string& h)
{
    // Without an ID3 tag an MP3 starts with a frame header, whose first 11 bits are set. FF FB
    // passes, as FB & E0 is E0; a JPEG's FF D8 does not, as D8 & E0 is C0.
    return startsWith(h, "ID3") || (h.size() >= 2 && uchar(h[0]) == 0xFF && (uchar(h[1]) & 0xE0) == 0xE0);
}

// Standard error sent nowhere while it lives: the decoders' notes are no finding.
class QuietStderr {
public:
    QuietStderr()
    {
        // Text already buffered belongs to the time before the silence, so it is written out while
        // descriptor 2 still leads to the old place.
        std::fflush(stderr);
        m_saved = ::dup(2);
#ifdef _WIN32
        const int null = ::open("NUL", O_WRONLY);
#else
        const int null = ::open("/dev/null", O_WRONLY);
#endif
        // If the null device does not open, standard error simply stays audible.
        if (null >= 0) {
            ::dup2(null, 2);
            ::close(null);
        }
    }
    ~QuietStderr()
    {
        // Notes still in the buffer must go to the null device; flushed after the restore they
        // would appear after all.
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

} // namespace

QString mediaKind(const fs::path& file)
{
    // Twelve bytes reach the end of the RIFF form type, at offsets 8 to 11, the furthest field
    // tested below.
    const std::string h = head(file, 12);
    if (h.empty())
        return QStringLiteral("an empty file");
    if (isJpeg(h))
        return QStringLiteral("a JPEG picture");
    if (startsWith(h, "\x89PNG\r\n\x1A\n", 8))
        return QStringLiteral("a PNG picture");
    if (startsWith(h, "GIF8"))
        return QStringLiteral("a GIF picture");
    if (startsWith(h, "BM"))
        return QStringLiteral("a BMP picture");
    if (startsWith(h, "RIFF") && h.size() >= 12 && h.compare(8, 4, "WEBP") == 0)
        return QStringLiteral("a WebP picture");
    if (startsWith(h, "RIFF") && h.size() >= 12 && h.compare(8, 4, "WAVE") == 0)
        return QStringLiteral("a WAV sound");
    if (startsWith(h, "OggS"))
        return QStringLiteral("an Ogg sound");
    if (startsWith(h, "fLaC"))
        return QStringLiteral("a FLAC sound");
    if (startsWith(h, "MThd"))
        return QStringLiteral("a MIDI file");
    // Tested last because two bytes are the weakest evidence of all the checks here.
    if (isMp3(h))
        return QStringLiteral("an MP3 sound");
    return {};
}

QString jpegProblem(const fs::path& file)
{
    const QString kind = mediaKind(file);
    if (kind != u"a JPEG picture")
        return kind.isEmpty() ? QStringLiteral("not a JPEG picture; the game reads only JPEG here")
                              : QStringLiteral("%1, the game reads only JPEG here").arg(kind);
    try {
        JpegPicture p;
        p.loadFile(file.string());
        JpegPicture::Damage damage;
        if (p.decode(damage).isNull())
            return QStringLiteral("the picture decodes to nothing");
        // To libjpeg a file that ends early is a warning, not an error: decode still returns a
        // picture, so the damage record has to be asked.
        if (damage.first == JWRN_JPEG_EOF)
            return QStringLiteral("the JPEG picture is cut short: the game shows only its upper part, the rest grey");
        // An unknown JFIF major version or Adobe transform code concerns a header marker and does
        // not mean lost picture data, so neither is reported.
        if (damage.warnings && damage.first != JWRN_JFIF_MAJOR && damage.first != JWRN_ADOBE_XFORM)
            return QStringLiteral("the JPEG picture decodes only in part: %1").arg(jpegErrorText(damage.first));
    } catch (const kel::Error& e) {
        return QStringLiteral("libjpeg cannot read the picture: %1").arg(e.message());
    }
    return {};
}

// Both are defined here because the header only declares QTemporaryDir and AudioBackend, and
// unique_ptr needs the full types to destroy them.
SoundTrial::SoundTrial() = default;
SoundTrial::~SoundTrial() = default;

QString SoundTrial::problem(const fs::path& file, bool midi)
{
    const QString kind = mediaKind(file);
    const QString wanted = midi ? QStringLiteral("a MIDI file") : QStringLiteral("an MP3 sound");
    if (kind.isEmpty() && midi)
        return QStringLiteral("not a standard MIDI file (it does not start with MThd); the game plays only MIDI here");
    // A file of unknown kind that should be an MP3 goes on to the decoder, which may find sound
    // behind a start that isMp3 does not know.
    if (!kind.isEmpty() && kind != wanted)
        return QStringLiteral("%1, the game plays only %2 here").arg(kind, midi ? QStringLiteral("MIDI") : QStringLiteral("MP3"));

    // The player chooses the decoder by the file name's extension: a copy named so.
    if (!m_tmp)
        m_tmp = std::make_unique<QTemporaryDir>();
    if (!m_tmp->isValid())
        return QStringLiteral("no temporary folder to try the sound in");
    const fs::path staged = fsPath(m_tmp->path()) / (midi ? "try.mid" : "try.mp3");
    std::error_code ec;
    fs::remove(staged, ec);   // (an existing copy is not overwritten everywhere)
    fs::copy_file(file, staged, ec);
    if (ec)
        return QStringLiteral("cannot be read: %1").arg(q(ec.message()));
    QString error;
    bool opened = false;
    {
        // Covers the making of the back end as well as the opening, and ends before the result is
        // judged.
        const QuietStderr quiet;
        if (!m_audio)
            m_audio = makeDefaultBackend();
        opened = m_audio->open(staged.string(), error);
        // Closed at once, so that the next call can replace the staged copy.
        if (opened)
            m_audio->close();
    }
    if (opened)
        return {};
    // The file passed the MIDI file's checks, and this PC plays no MIDI at all
    // (no soundfont; on Windows no MIDI output): nothing to say of the file.
    if (midi && error != u"The file is not a valid MIDI file" && !midiPlayableHere())
        return {};
    // The player's error is told apart by its exact wording; a change to that text has to be made
    // here and in the condition above too.
    if (midi)
        return error == u"The file is not a valid MIDI file"
                   ? QStringLiteral("not a MIDI file the game can read: its header or tracks are broken")
                   : QStringLiteral("the synthesizer does not take the MIDI: %1")
                         .arg(error.isEmpty() ? QStringLiteral("Unknown error code") : error);
    return kind.isEmpty() ? QStringLiteral("not an MP3 sound: the MPEG decoder finds no sound in it")
                          : QStringLiteral("the MP3 sound does not open: the MPEG decoder finds no sound in it");
}

} // namespace kel::story
