// kelmedia: draws the scene pictures named in the story source and writes the
// synthesised sounds and music (WAV, MIDI). art/media/make_media.sh turns the
// WAV files into the MP3s kept under content/media/.
#include "Media.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

namespace {

// The bytes go out unchanged, since the file is not opened in text mode, so WAV and MIDI data with
// zero bytes survive. A failure is reported here, and callers only pass on the false.
bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    // The write is tried only once the open has succeeded, and a short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        std::fprintf(stderr, "kelmedia: %s: cannot be written\n", qPrintable(path));
        return false;
    }
    return true;
}

// Scene number and picture motif of every scene in the story source.
bool pictures(const QString& storyPath, const QString& outDir)
{
    QFile f(storyPath);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kelmedia: %s: cannot be read\n", qPrintable(storyPath));
        return false;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    static const QRegularExpression header(QStringLiteral("^===\\s*(\\d+)"));
    // The motif ends at the first white space, so a carriage return from a CRLF file is not
    // captured.
    static const QRegularExpression picture(QStringLiteral("^picture:\\s*(\\S+)"));
    // Zero means no scene yet: picture lines before the first header are skipped, as are those
    // under a number too large for int, which toInt turns into 0.
    int scene = 0;
    QDir().mkpath(outDir);
    for (const QString& line : lines) {
        if (const auto m = header.match(line); m.hasMatch())
            scene = m.captured(1).toInt();
        else if (const auto m = picture.match(line); m.hasMatch() && scene) {
            const QImage img = media::drawPicture(m.captured(1), scene);
            if (img.isNull()) {
                std::fprintf(stderr, "kelmedia: scene %d: no drawing for the motif \"%s\" (known: %s)\n", scene,
                             qPrintable(m.captured(1)), qPrintable(media::pictureMotifs().join(u' ')));
                return false;
            }
            // Two digits at least: scene 7 gives 07.jpg, scene 12 gives 12.jpg, scene 123 gives
            // 123.jpg. A second picture line in one scene overwrites the first.
            const QString out = QStringLiteral("%1/%2.jpg").arg(outDir).arg(scene, 2, 10, QLatin1Char('0'));
            if (!img.save(out, "JPG", 82)) {
                std::fprintf(stderr, "kelmedia: %s: cannot be written\n", qPrintable(out));
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Qt has already taken out its own options, such as -platform, so the size checks count only
    // the program name, the mode and its paths.
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == u"pictures")
        return pictures(a[2], a[3]) ? 0 : 1;
    if (a.size() == 3 && a[1] == u"sounds") {
        QDir().mkpath(a[2]);
        for (const QString& name : media::soundNames())
            if (!writeFile(a[2] + u'/' + name + QStringLiteral(".wav"), media::wavBytes(media::makeSound(name))))
                return 1;
        return 0;
    }
    if (a.size() == 3 && a[1] == u"music") {
        QDir().mkpath(a[2]);
        // The && chain stops at the first failed write, leaving later pieces unmade.
        const bool ok = writeFile(a[2] + QStringLiteral("/menu.mid"), media::makeMenuMidi()) &&
                        writeFile(a[2] + QStringLiteral("/intro.wav"), media::wavBytes(media::makeIntroMusic())) &&
                        writeFile(a[2] + QStringLiteral("/credits.wav"), media::wavBytes(media::makeCreditsMusic()));
        return ok ? 0 : 1;
    }
    std::fputs("usage: kelmedia pictures <story.txt> <out-dir> | sounds <out-dir> | music <out-dir>\n", stderr);
    // Exit status 2 marks wrong usage, 1 a failed run.
    return 2;
}
