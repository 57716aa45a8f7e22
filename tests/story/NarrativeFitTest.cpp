// The demo story's narratives as the scene window shows them: each one laid out
// exactly as the narrative view lays it out (the program's own reader, the view's
// font, width and wrapping) must fit the view with at least one text line to
// spare, so no scene needs scrolling; and every scene shares one look.
#include "Story.h"

#include "TestSupport.h"
#include "platform/Cp1251.h"
#include "platform/Rtf.h"
#include "present/NarrativeDocument.h"
#include "scene/NarrativeView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include <optional>

using namespace kel::story;

namespace {

std::vector<SourceScene> demoScenes()
{
    QFile f(QStringLiteral(KEL_CONTENT_DIR "/story.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseSource(QString::fromUtf8(f.readAll()));
}

// The narrative's height in the view. The view has no frame and shows its scroll
// bar only when the text is taller than it, so a text that fits is laid out over
// the whole 369 pixels, less the document's own margin, and wraps at word
// boundaries (anywhere only inside a word longer than the line).
qreal heightInView(const std::string& bytes)
{
    QTextDocument doc;
    kel::buildNarrative(doc, bytes);
    QTextOption opt = doc.defaultTextOption();
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(opt);
    doc.setTextWidth(kel::kNarrativeViewWidth);
    return doc.size().height();
}

// The tallest a narrative may be: the view less one line of body text.
qreal roomInView()
{
    return kel::kNarrativeViewHeight - QFontMetrics(kel::narrativeFont()).lineSpacing();
}

SourceScene sceneWith(const QString& title, const QStringList& paragraphs)
{
    SourceScene s;
    s.number = 1;
    s.title = title;
    s.rtf = true;
    s.paragraphs = paragraphs;
    return s;
}

} // namespace

TEST(DemoNarratives, EachFitsTheViewWithALineToSpare)
{
    const auto scenes = demoScenes();
    ASSERT_EQ(scenes.size(), 47u);
    const qreal room = roomInView();
    for (const SourceScene& s : scenes) {
        const std::string bytes = narrativeBytes(s);
        const qreal h = heightInView(bytes);
        EXPECT_LE(h, room) << "scene " << s.number << " (" << s.title.toStdString() << ") is " << h
                           << " px tall; the view leaves " << room << " px";

        // The view itself agrees: it shows no scroll bar.
        kel::NarrativeView view;
        view.setGeometry(0, 0, kel::kNarrativeViewWidth, kel::kNarrativeViewHeight);
        view.show();
        view.loadFromBytes(bytes);
        EXPECT_EQ(view.verticalScrollBar()->maximum(), 0) << "scene " << s.number << " scrolls in the view";
    }
}

TEST(DemoNarratives, TheMeasureCatchesAnOverlongPage)
{
    // One short paragraph fits; the same page with a long story does not; a page
    // cut just short of the room still fits, one more line of text makes it fail.
    const QString sentence = QStringLiteral("Ветер гонит по дороге сухие листья, и где-то далеко воет собака. ");
    EXPECT_LE(heightInView(narrativeBytes(sceneWith(QStringLiteral("Дорога"), {sentence}))), roomInView());
    EXPECT_GT(heightInView(narrativeBytes(sceneWith(QStringLiteral("Дорога"), {sentence.repeated(12)}))),
              roomInView());

    QStringList paras;
    qreal last = 0;
    while ((last = heightInView(narrativeBytes(sceneWith(QStringLiteral("Дорога"), paras + QStringList{sentence}))))
           <= roomInView())
        paras << sentence;
    EXPECT_GT(last, roomInView());
    EXPECT_GT(paras.size(), 2) << "a page holds a few paragraphs";

    // Gaps between paragraphs take room: the same text as one paragraph is shorter.
    const qreal split = heightInView(narrativeBytes(sceneWith(QStringLiteral("Дорога"), {sentence, sentence})));
    const qreal joined = heightInView(narrativeBytes(sceneWith(QStringLiteral("Дорога"), {sentence + sentence})));
    EXPECT_GT(split, joined);
}

TEST(DemoNarratives, EveryPageSharesOneLook)
{
    // RTF pages: one heading look (centred, bold, one colour, one size), the body in
    // the view's own font, size and colour apart from marked words, and a gap line
    // between the heading and each paragraph. Plain pages show the title in capitals.
    std::optional<kel::rtf::Run> heading;
    int plainPages = 0;
    for (const SourceScene& s : demoScenes()) {
        const std::string bytes = narrativeBytes(s);
        if (!s.rtf) {
            ++plainPages;
            EXPECT_FALSE(kel::rtf::looksLikeRtf(bytes));
            EXPECT_EQ(kel::fromCp1251(bytes.substr(0, bytes.find('\r'))), s.title.toUpper()) << "scene " << s.number;
            continue;
        }
        kel::rtf::Document doc;
        ASSERT_TRUE(kel::rtf::parse(bytes, doc)) << "scene " << s.number;
        ASSERT_EQ(doc.paragraphs.size(), 1 + 2 * size_t(s.paragraphs.size())) << "scene " << s.number;

        const kel::rtf::Paragraph& top = doc.paragraphs.front();
        EXPECT_EQ(top.align, kel::rtf::Align::Centre) << "scene " << s.number;
        ASSERT_EQ(top.runs.size(), 1u) << "scene " << s.number << ": a heading in one look";
        const kel::rtf::Run& h = top.runs.front();
        EXPECT_EQ(h.text, s.title);
        EXPECT_TRUE(h.bold && h.colour.has_value() && h.pointSize > 0) << "scene " << s.number;
        if (!heading)
            heading = h;
        EXPECT_EQ(h.pointSize, heading->pointSize) << "scene " << s.number;
        EXPECT_EQ(h.colour, heading->colour) << "scene " << s.number;
        EXPECT_EQ(h.font, heading->font) << "scene " << s.number;

        for (size_t i = 1; i < doc.paragraphs.size(); ++i) {
            const kel::rtf::Paragraph& p = doc.paragraphs[i];
            if (i % 2) {
                EXPECT_TRUE(p.text().trimmed().isEmpty()) << "scene " << s.number << ": a gap before paragraph " << i / 2;
                continue;
            }
            EXPECT_FALSE(p.text().trimmed().isEmpty()) << "scene " << s.number;
            for (const kel::rtf::Run& r : p.runs) {
                EXPECT_EQ(r.pointSize, 0) << "scene " << s.number << ": body text at the view's own size";
                EXPECT_TRUE(r.font.isEmpty()) << "scene " << s.number << ": body text in the view's own font";
            }
        }
    }
    ASSERT_TRUE(heading.has_value());
    // The heading stands out from the text but is not a poster.
    const qreal headingPx = heading->pointSize * 96.0 / 72.0;
    EXPECT_GT(headingPx, kel::narrativeFont().pixelSize());
    EXPECT_LE(headingPx, kel::narrativeFont().pixelSize() + 4);
    EXPECT_LE(plainPages, 2) << "plain pages are the exception";
}

TEST(DemoNarratives, TheFinalPageKeepsTextWithoutAColourOfItsOwn)
{
    // The last scene turns the view's text yellow: its body must carry runs that
    // take the view's colour.
    for (const SourceScene& s : demoScenes()) {
        if (s.number != kFinalScene)
            continue;
        kel::rtf::Document doc;
        ASSERT_TRUE(kel::rtf::parse(narrativeBytes(s), doc));
        int uncoloured = 0;
        for (size_t i = 1; i < doc.paragraphs.size(); ++i)
            for (const kel::rtf::Run& r : doc.paragraphs[i].runs)
                uncoloured += !r.colour && !r.text.trimmed().isEmpty();
        EXPECT_GT(uncoloured, 0);
        return;
    }
    FAIL() << "no final scene";
}
