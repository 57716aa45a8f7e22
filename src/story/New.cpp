/*
 * Makes a new story folder that can be built on at once: a sample story text, a placeholder
 * picture for each of its scenes, and its sounds and music. newStory checks the folder and creates
 * the subfolders first, because the writing functions expect them to exist. makeMedia then draws
 * the pictures and synthesises tones, which pass through a temporary WAV file to lame, or become
 * silent MP3 frames when lame is not found. Errors travel as exceptions to newStory, which clears
 * away what was made and throws on.
 */
#include "New.h"

#include "Guide.h"

#include "Story.h"

#include "platform/App.h"
#include "platform/Errors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace kel::story {

namespace {

// The story itself. Each scene's title is drawn on its placeholder picture.
const char* const kSkeleton = R"(# Моя история.
#
# Полное описание формата: @GUIDE@/authoring.md
# (по-английски: @GUIDE@/authoring.en.md). Коротко:
# "=== <номер>" начинает сцену; затем строки "ключ: значение" до пустой строки,
# после неё текст сцены, абзацы через пустую строку.
#   title:   заголовок сцены
#   picture: мотив картинки; сама картинка: media/pictures/<номер>.jpg (703 x 296)
#   sound:   звук из media/sounds (без .mp3); необязательно
#   form:    rtf или text
#   gives:   предмет, который сцена даёт при каждом показе
#   accepts: <предмет> -> <сцена>: предмет, который здесь срабатывает (и пропадает)
#   action:  <надпись> -> <сцена>; не больше трёх
# Разметка для RTF: *жирный*, ^цветной^.
# Предметы: 1 крест, 2 колба, 3 ключ, 4 книга, 5 нож.
# Сцена 1 — начало, сцена 34 — концовка.

# Всё вокруг сцен: без этого блока (или без ключа) игра показывает своё.
# Уберите "# " перед ключом, чтобы задать его. Файлы — относительно папки истории.
=== game
# Заголовок окон игры:
# title: Моя история
# Строка автора, почта и ссылка (только https:) в титрах:
# author: Имя Автора
# mail: author@example.org
# web: https://example.org
# Строки титров под ссылками: чем сделана игра, где и когда (не заданы — пусты):
# tool: Сделано на движке Kelvarra
# place: г. Мой город
# year: 2027 г.
# Картинка вступления, JPEG 600 x 328:
# intro-picture: media/intro.jpg
# Текст помощи, UTF-8:
# help: help.txt
# Заставка (PNG 508 x 200) и фон меню (PNG 724 x 571): цвет левого верхнего
# пикселя прозрачен, по нему окно обрезается:
# splash: media/splash.png
# menu: media/menu.png
# Полоса финальной анимации, PNG 2193 x 171 (11 кадров через 199 пикселей),
# прозрачен цвет левого нижнего пикселя:
# strip: media/strip.png
#
# После пустой строки — строки вступления как есть, не больше 14.

=== 1
title: Перекрёсток
picture: crossroads
sound: bell
form: rtf
gives: 3
action: Пойти к дому -> 2
action: Свернуть к реке -> 3

Вы стоите на перекрёстке. Справа виднеется дом с запертой дверью, слева шумит река.

У самых ваших ног в пыли лежит старый *ключ*. Вы поднимаете его.

=== 2
title: Дом у дороги
picture: house
form: text
accepts: 3 -> 34
action: Вернуться к перекрёстку -> 1

Дверь дома заперта на тяжёлый замок. Может быть, подойдёт какой-нибудь ключ?

=== 3
title: Берег реки
picture: river
sound: bell
form: text
action: Вернуться к перекрёстку -> 1

Река быстрая и холодная. Здесь нечего делать, кроме как смотреть на воду.

=== 34
title: Конец пути
picture: ending
form: text

Ключ повернулся в замке, дверь открылась, и история закончилась.
)";

void writeBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last buffered bytes, so a full disk may show only now; the stream is
    // tested after it for that reason.
    out.close();
    if (!out)
        fail(QStringLiteral("%1: cannot be written").arg(q(p)));
}


// ---- Sounds ---------------------------------------------------------------------

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

std::string wavBytes(const std::vector<float>& s)
{
    // WAV numbers are stored lowest byte first; shifting does this whatever the byte order of the
    // machine.
    auto le = [](std::string& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    };
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's header make 36. One second of sound gives 36 + 44100 = 44136.
    le(out, std::uint32_t(36 + s.size() * 2), 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);            // PCM
    le(out, 1, 2);            // mono
    le(out, kRate, 4);
    // Bytes a second, then bytes a sample frame: one channel of 16 bits takes 2, so 22050 samples
    // make 44100 bytes.
    le(out, kRate * 2, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, std::uint32_t(s.size() * 2), 4);
    // Overlapping notes can add up to more than 1, and without the clamp the 16-bit value would
    // wrap into noise. Full level becomes 32000, a little under the limit of 32767; -0.5 becomes
    // -16000, stored as 80 C1.
    for (float v : s)
        le(out, std::uint32_t(std::int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32000))), 2);
    return out;
}

// Struck tones, each with two partials that fade away.
std::vector<float> tones(const std::vector<std::pair<double, double>>& notes, double seconds, double decay)
{
    // Each note is a frequency in hertz and a start in seconds, and rings on to the end of the
    // buffer, so later notes are added on top. A note that starts after the end adds nothing.
    std::vector<float> s(size_t(seconds * kRate), 0.f);
    for (const auto& [freq, at] : notes)
        for (size_t i = size_t(at * kRate); i < s.size(); ++i) {
            const double t = double(i) / kRate - at;
            // The level climbs to full in 5 ms (0.005 * 200 = 1), which avoids a click at the
            // start, and falls to about 37% after `decay` seconds.
            const double env = std::exp(-t / decay) * std::min(1.0, t * 200);
            // One note peaks at no more than 0.25 * 1.4 = 0.35. The second partial is not a whole
            // multiple of the first: 660 Hz is joined by about 1822 Hz.
            s[i] += float(0.25 * env * (std::sin(2 * kPi * freq * t) + 0.4 * std::sin(2 * kPi * 2.76 * freq * t)));
        }
    // The last tenth of a second, 2205 samples, runs down to zero so the cut-off ringing does not
    // click. Index 0 is the final sample; the second loop test covers a shorter sound.
    const size_t fade = kRate / 10;
    for (size_t i = 0; i < fade && i < s.size(); ++i)
        s[s.size() - 1 - i] *= float(double(i) / fade);
    return s;
}

// Silence as MP3, `seconds` long, for a placeholder sound where no encoder is
// installed: MPEG-1 layer III frames (44100 Hz, mono, 32 kbit/s, no CRC) whose
// side information and main data are all zero, which a decoder plays as
// silence. Every frame is 104 bytes, with a padding byte where the rate asks
// for one (104.49 bytes a frame on the average).
std::string silentMp3Bytes(double seconds)
{
    constexpr int kSamplesPerFrame = 1152;
    // Rounded up to whole frames and at least one: 1.2 s is 45.9 frames, so 46 are written.
    const int frames = std::max(1, int(std::ceil(seconds * 44100 / kSamplesPerFrame)));
    std::string out;
    long long given = 0;   // bytes given so far, against 144 * 32000 / 44100 a frame
    for (int f = 0; f < frames; ++f) {
        // Reckoned from the start each time, so rounding does not pile up. The totals due are 104,
        // 208 and 313 bytes: the first two frames take 104 each, and the third takes 105 with
        // padding.
        const long long due = (long long)(f + 1) * 144 * 32000 / 44100;
        const bool padded = due - given > 104;
        // 0x10 selects 32 kbit/s at 44100 Hz, 0x02 is the padding bit and 0xC0 means mono. The
        // padding bit must agree with the byte count below, or a decoder looks for the next header
        // in the wrong place.
        const unsigned char header[4] = {0xFF, 0xFB, static_cast<unsigned char>(0x10 | (padded ? 0x02 : 0)), 0xC0};
        out.append(reinterpret_cast<const char*>(header), 4);
        out.append(std::size_t(padded ? 101 : 100), '\0');   // 17 bytes of side information, then main data
        given += padded ? 105 : 104;
    }
    return out;
}

// Blocks until lame ends, for 60 seconds at most. A lame that does not start, crashes or returns
// an error ends in the same failure, and the merged channels bring its own message into the text.
void encodeMp3(const QString& lame, const fs::path& wav, const fs::path& mp3)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lame, {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                   QStringLiteral("32"), q(wav), q(mp3)});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(QStringLiteral("%1: lame could not make it: %2")
                 .arg(q(mp3), QString::fromLocal8Bit(p.readAll()).trimmed()));
}

// A standard MIDI file: a short phrase on a piano.
std::string menuMidi()
{
    std::string track;
    // The delta time is written as a single byte, so it must stay under 128; a larger one would
    // need MIDI's multi-byte form.
    auto ev = [&](std::uint8_t delta, std::initializer_list<std::uint8_t> bytes) {
        track += char(delta);
        for (std::uint8_t b : bytes)
            track += char(b);
    };
    ev(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});   // 500000 us a quarter
    ev(0, {0xC0, 0x00});
    const std::uint8_t notes[] = {62, 65, 69, 67, 65, 64, 62, 57};
    // Each note lasts 96 ticks, which is one quarter by the header's division of 0x60. At half a
    // second a quarter the eight notes take 4 seconds.
    for (std::uint8_t n : notes) {
        ev(0, {0x90, n, 80});
        ev(96, {0x80, n, 0});
    }
    ev(0, {0xFF, 0x2F, 0x00});
    // The length is given because the literal holds zero bytes and would otherwise end after MThd.
    // It reads: 6 bytes of header data, format 0, one track, 96 ticks a quarter.
    std::string out("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    out += "MTrk";
    // Taken after the end-of-track event, which counts as part of the track. MIDI wants the
    // highest byte first, unlike the WAV header: the 78 bytes here become 00 00 00 4E.
    const std::uint32_t n = std::uint32_t(track.size());
    out += char(n >> 24);
    out += char((n >> 16) & 0xFF);
    out += char((n >> 8) & 0xFF);
    out += char(n & 0xFF);
    return out + track;
}

// The skeleton as written for the author: it names the guides where this tool finds them.
std::string skeletonForThisTool()
{
    return QString::fromUtf8(kSkeleton).replace(QStringLiteral("@GUIDE@"), guideFolder()).toStdString();
}

// Returns a note for the user when the sounds had to be silent, and an empty string when lame was
// found. The subfolders of dir must exist already.
QString makeMedia(const fs::path& dir)
{
    // Without an MP3 encoder the placeholder sounds are silence of their length.
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    QString note;
    if (lame.isEmpty())
#ifdef _WIN32
        note = QStringLiteral("the placeholder sounds are silent: for tones, install LAME (the MP3 encoder) and put "
                              "the folder holding lame.exe on the PATH");
#else
        note = QStringLiteral("the placeholder sounds are silent: for tones, install lame (the MP3 encoder, Debian "
                              "package \"lame\")");
#endif
    // Holds the WAV files until they are encoded; it is deleted on return and also when a failure
    // throws.
    QTemporaryDir work;
    if (!work.isValid())
        fail(QStringLiteral("no temporary folder for the sounds: %1").arg(work.errorString()));
    const fs::path tmp = fsPath(work.path());

    // Steps of 95 degrees keep neighbouring scenes apart in colour: the four scenes get 30, 125,
    // 220 and 315. The scenes come from the same skeleton that story.txt is made from, so numbers
    // and titles agree.
    int hue = 30;
    for (const SourceScene& s : parseSource(QString::fromUtf8(kSkeleton))) {
        drawPlaceholderPicture(fsPath(picturePath(q(dir), s.number)), s, hue);
        hue = (hue + 95) % 360;
    }

    struct Sound {
        fs::path target;
        std::vector<float> samples;
    };
    // The name bell must match the `sound: bell` lines of the skeleton.
    const Sound sounds[] = {
        {dir / "media" / "sounds" / "bell.mp3", tones({{660, 0}, {880, 0.18}}, 1.2, 0.35)},
        {dir / "media" / "music" / "intro.mp3",
         tones({{220, 0}, {277, 0.5}, {330, 1.0}, {440, 1.5}, {330, 3.0}, {277, 3.5}, {220, 4.0}}, 6, 1.2)},
        {dir / "media" / "music" / "credits.mp3",
         tones({{196, 0}, {247, 0.6}, {294, 1.2}, {392, 1.8}, {294, 3.2}, {196, 3.8}}, 6, 1.2)},
    };
    for (const Sound& s : sounds) {
        if (lame.isEmpty()) {
            // The tones are computed even without lame, as their sample count gives the silence
            // its length.
            writeBytes(s.target, silentMp3Bytes(double(s.samples.size()) / kRate));
            continue;
        }
        const fs::path wav = tmp / (s.target.stem().string() + ".wav");
        writeBytes(wav, wavBytes(s.samples));
        encodeMp3(lame, wav, s.target);
    }
    writeBytes(dir / "media" / "music" / "menu.mid", menuMidi());
    return note;
}

} // namespace

// Expects the folder of `file` to exist, and throws when the picture cannot be written. The size
// is the 703 x 296 that the skeleton tells authors to use.
void drawPlaceholderPicture(const fs::path& file, const SourceScene& scene, int hue)
{
    QImage img(703, 296, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 296);
    g.setColorAt(0, QColor::fromHsv(hue, 120, 110));
    g.setColorAt(1, QColor::fromHsv(hue, 160, 30));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor::fromHsv(hue, 60, 200), 3));
    // drawRect puts the right and bottom lines one pixel beyond the rectangle, so -9 there matches
    // 8 on the left and top.
    p.drawRect(img.rect().adjusted(8, 8, -9, -9));
    p.setFont(gameFont("Times New Roman", 40, FontStyle::Bold));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 90, 703, 70), Qt::AlignCenter, scene.title);
    p.setFont(gameFont("MS Sans Serif", 18));
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(0, 170, 703, 30), Qt::AlignCenter,
               QStringLiteral("сцена %1 · картинка-заготовка 703 × 296").arg(scene.number));
    // The painter has to let go of the image before it is saved.
    p.end();
    QImageWriter w(q(file), "jpg");
    w.setQuality(85);
    if (!w.write(img))
        fail(QStringLiteral("%1: the picture cannot be written: %2").arg(q(file), w.errorString()));
}

// Returns the note from makeMedia. A path that exists must be an empty folder, which is checked
// before anything is written.
QString newStory(const std::string& dirName)
{
    const fs::path dir = fsPath(dirName);
    std::error_code ec;
    // Remembered for the clean-up, which must know whether the folder was the user's own.
    const bool existed = fs::exists(dir, ec);
    if (existed && (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec)))
        fail(QStringLiteral("%1: exists and is not an empty folder; a new story needs a folder of its own")
                 .arg(q(dir)));
    // Errors are not looked at one by one; the test that follows asks whether the last folder is
    // there.
    for (const char* sub : {"media/pictures", "media/sounds", "media/music"})
        fs::create_directories(dir / sub, ec);
    if (!fs::is_directory(dir / "media" / "music"))
        fail(QStringLiteral("%1: the folder cannot be made").arg(q(dir)));
    // The refusals stand before this block, so the clean-up cannot touch the contents of a folder
    // that was turned down.
    try {
        writeBytes(dir / "story.txt", skeletonForThisTool());
        return makeMedia(dir);
    } catch (...) {
        // Nothing half-made stays behind.
        if (existed) {
            // A folder that was there before is emptied but kept; one made here goes as a whole.
            for (const auto& e : fs::directory_iterator(dir, ec))
                fs::remove_all(e.path(), ec);
        } else {
            fs::remove_all(dir, ec);
        }
        // Passes the first error on, since the clean-up reports its own through ec.
        throw;
    }
}

} // namespace kel::story
