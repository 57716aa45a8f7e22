// The game's text is drawn in the program's own faces, whatever fonts the
// machine has (an installed Liberation of another version included): the
// game's face names resolve to Kelvarra Sans and Serif in the style asked for,
// with the very outlines of the files in assets/fonts/, a line as wide as the
// files set it on every system; a caption the game paints looks like the same
// text drawn straight from that file and unlike it drawn from another face;
// and the faces an RTF page names land on them too.
#include "platform/App.h"
#include "platform/Fonts.h"
#include "present/Controls.h"
#include "present/NarrativeDocument.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using kel::FontStyle;

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QStringList& l) { return l.join(u',').toStdString(); }

QByteArray faceFile(const char* name)
{
    QFile f(QStringLiteral(KEL_SOURCE_DIR "/assets/fonts/%1.ttf").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int kWidth = 560;
constexpr int kHeight = 80;

// The game's caption control, white on black, as its windows place it.
QImage caption(const QFont& font, const QString& text)
{
    QWidget window;
    window.resize(kWidth, kHeight);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(pal);
    kel::KLabel label(&window);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.move(10, 10);
    label.adjustSize();
    QImage img(window.size(), QImage::Format_RGB32);
    window.render(&img);
    return img;
}

// The text drawn straight from a face file at a pixel height, hinted as the
// game's fonts are: the file's glyphs for its characters, one after the other
// by the file's advances and kerning.
QImage fromFile(const QByteArray& data, int px, const QString& text)
{
    const QRawFont raw(data, px, kel::kGameHinting);
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    QList<QPointF> positions;
    QPointF at;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)) {
        positions.append(at);
        at += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter p(&img);
    p.setPen(Qt::white);
    p.drawGlyphRun(QPointF(10, 10 + raw.ascent()), run);
    return img;
}

// How wide the face file sets a text at a pixel height: its own advances and
// kerning, unrounded.
qreal designWidth(const QByteArray& data, int px, const QString& text)
{
    const QRawFont raw(data, px, QFont::PreferNoHinting);
    qreal width = 0;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text), QRawFont::KernedAdvances))
        width += advance.x();
    return width;
}

// The box of what is inked: any pixel past a quarter of full grey.
QRect ink(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

// How far apart two drawings of a text are: the mean difference of grey, in
// levels, over their inked boxes laid on each other (a pixel's margin round
// them), at the best of the placements a couple of pixels round the boxes'
// top-left corners, since a faint edge pixel may widen one box.
double apart(const QImage& a, const QImage& b)
{
    const QRect ia = ink(a), ib = ink(b);
    if (ia.isEmpty() || ib.isEmpty())
        return 255;
    const int w = std::max(ia.width(), ib.width()) + 2, h = std::max(ia.height(), ib.height()) + 2;
    auto grey = [](const QImage& img, QPoint p) { return img.rect().contains(p) ? qGray(img.pixel(p)) : 0; };
    double best = 255;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            double sum = 0;
            for (int y = -1; y < h - 1; ++y)
                for (int x = -1; x < w - 1; ++x)
                    sum += std::abs(grey(a, ia.topLeft() + QPoint(x, y)) - grey(b, ib.topLeft() + QPoint(x + dx, y + dy)));
            best = std::min(best, sum / (w * h));
        }
    return best;
}

// The same face by two routes stays well under this (within a level or two);
// another face or weight lands far above it (40 levels and more for these texts).
constexpr double kSameFace = 20;

struct FaceCase {
    const char* name;
    const char* face;   // the game's name for it
    int px;
    kel::FontStyle style;
    const char* file;   // what must draw it
    const char* other;  // a clearly different face, which must not
    const char* text;
};

class GameFace : public testing::TestWithParam<FaceCase> {};

TEST_P(GameFace, IsTheBundledFileAndPaintsAsIt)
{
    const FaceCase& c = GetParam();
    const QFont font = kel::gameFont(c.face, c.px, c.style);
    const QFontInfo info(font);
    EXPECT_EQ(str(info.family()), QByteArray(c.file).startsWith("KelvarraSans") ? kel::kSansFamily : kel::kSerifFamily);
    EXPECT_EQ(info.bold(), kel::hasStyle(c.style, FontStyle::Bold));
    EXPECT_EQ(info.italic(), kel::hasStyle(c.style, FontStyle::Italic));

    // The face the text is laid out in has the outlines of the file, not of an
    // installed face of the same design nor of the regular face made bold.
    const QByteArray file = faceFile(c.file);
    ASSERT_FALSE(file.isEmpty()) << c.file;
    const QRawFont used = QRawFont::fromFont(font);
    ASSERT_TRUE(used.isValid());
    EXPECT_EQ(str(used.familyName()), str(info.family()));
    EXPECT_TRUE(used.fontTable("glyf") == QRawFont(file, c.px).fontTable("glyf")) << c.file;

    // A line is as wide as the face sets it, not a pixel wider for every few
    // letters, as advances rounded to whole pixels (a fully hinted engine's,
    // Windows' own) would make it: the game's texts fit the same everywhere.
    const QString text = QString::fromUtf8(c.text);
    EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(text), designWidth(file, c.px, text), 0.5) << c.file;

    const QImage painted = caption(font, text);
    EXPECT_LT(apart(painted, fromFile(file, c.px, text)), kSameFace) << c.file;
    EXPECT_GT(apart(painted, fromFile(faceFile(c.other), c.px, text)), kSameFace) << c.other;
}

INSTANTIATE_TEST_SUITE_P(
    Captions, GameFace,
    testing::Values(
        FaceCase{"menuEntry", "MS Sans Serif", 24, FontStyle::Bold, "KelvarraSans-Bold", "KelvarraSerif-Bold",
                 "Новая игра"},
        FaceCase{"action", "MS Sans Serif", 13, FontStyle::Regular, "KelvarraSans-Regular", "KelvarraSans-Bold",
                 "Использовать предмет..."},
        FaceCase{"sceneTitle", "Times New Roman", 37, FontStyle::Bold | FontStyle::Italic, "KelvarraSerif-BoldItalic",
                 "KelvarraSans-BoldItalic", "Внутри церкви"},
        FaceCase{"helpText", "Times New Roman", 19, FontStyle::Regular, "KelvarraSerif-Regular",
                 "KelvarraSerif-Italic", "Сохранить игру можно в любой сцене"}),
    [](const auto& info) { return std::string(info.param.name); });

// A narrative's font table: the faces it names are drawn in the program's own,
// in the run's style; only monospaced and symbol faces are left to the system.
TEST(GameFaces, NarrativeFontsLandOnTheProgramsFaces)
{
    struct Named {
        const char* entry;     // the font table's name
        const char* family;    // the family drawn in; empty: the name is kept for the system
    };
    const Named names[] = {
        {"MS Sans Serif", kel::kSansFamily},   {"Arial", kel::kSansFamily},
        {"Arial CYR", kel::kSansFamily},       {"arial", kel::kSansFamily},
        {"Liberation Sans", kel::kSansFamily}, {"Comic Sans MS", kel::kSansFamily},
        {"Times New Roman", kel::kSerifFamily}, {"Times New Roman Cyr", kel::kSerifFamily},
        {"Times", kel::kSerifFamily},          {"Liberation Serif", kel::kSerifFamily},
        {"Courier New", ""},                   {"Symbol", ""},
    };
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl";
    for (std::size_t i = 0; i < std::size(names); ++i)
        rtf += "{\\f" + std::to_string(i) + " " + names[i].entry + ";}";
    rtf += "}";
    for (std::size_t i = 0; i < std::size(names); ++i)
        rtf += "\\pard\\f" + std::to_string(i) + "\\fs20 plain \\b bold\\i both\\b0 italic\\i0\\par ";
    rtf += "}";
    QTextDocument doc;
    kel::buildNarrative(doc, rtf);

    std::size_t i = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && i < std::size(names); b = b.next(), ++i) {
        const bool kept = *names[i].family == '\0';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QFont font = frag.charFormat().font();
            SCOPED_TRACE(std::string(names[i].entry) + ": " + frag.text().toStdString());
            if (kept) {
                EXPECT_EQ(str(font.families()), names[i].entry);
                continue;
            }
            EXPECT_EQ(str(font.families()), names[i].family);
            const QFontInfo info(font);
            EXPECT_EQ(str(info.family()), names[i].family);
            EXPECT_EQ(info.bold(), font.bold());
            EXPECT_EQ(info.italic(), font.italic());
            EXPECT_EQ(str(QRawFont::fromFont(font).familyName()), names[i].family);
        }
    }
    EXPECT_EQ(i, std::size(names));
    // Text that names no face is drawn in the view's own, the game's sans.
    EXPECT_EQ(str(QFontInfo(kel::narrativeFont()).family()), kel::kSansFamily);
}

} // namespace
