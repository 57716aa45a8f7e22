// A one-line caption keeps its laid-out text between paintings: what it paints
// must be, pixel for pixel, what a plain label with the same settings paints,
// whatever the font, the text, the colour, the alignment and the room it has;
// and a change of text, font or colour shows at the next painting.
#include "present/Controls.h"

#include "platform/App.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using kel::FontStyle;

// One set of inputs, applied alike to the caption and to the plain label; the name only tags a
// failed comparison.
struct Look {
    const char* name;
    QFont font;
    QString text;
    QColor colour;
    Qt::Alignment align;
    QSize room;   // empty: the label's own size for its text
};

// Works on a copy of the widget's palette, so the roles other than the text colour keep their
// values.
void setColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// The label on a black window, as the game's windows place their captions.
QImage shot(QLabel& label, const Look& look)
{
    QWidget window;
    window.resize(420, 90);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    // The label must be a child of the window to be rendered with it, yet the caller still owns
    // it.
    label.setParent(&window);
    label.setFont(look.font);
    setColour(&label, look.colour);
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(look.align);
    label.setText(look.text);
    label.move(7, 11);
    // A default QSize is -1 by -1 and counts as empty, so {} lands here. The size depends on font
    // and text, which is why both are set first.
    if (look.room.isEmpty())
        label.adjustSize();
    else
        label.resize(look.room);
    // The new image's pixels are uninitialised; the window's filled black background covers all
    // 420 by 90 of them.
    QImage img(window.size(), QImage::Format_RGB32);
    window.render(&img);
    // Detached before the window is destroyed: a parent deletes its children, and the callers'
    // labels live on the stack.
    label.setParent(nullptr);
    return img;
}

TEST(Caption, PaintsWhatAPlainLabelPaints)
{
    // Besides ordinary texts, the cases cover runs of spaces, an ampersand, mixed scripts, and a
    // room 12 high for a font of 16, where the text is cut.
    const Look looks[] = {
        {"title", kel::gameFont("MS Sans Serif", 16, FontStyle::Bold), QStringLiteral("Kelvarra"), QColor(0, 0, 255), {},
         {}},
        {"save", kel::gameFont("MS Sans Serif", 16, FontStyle::Bold), QStringLiteral("сохранить"), Qt::white, {}, {}},
        {"minimise", kel::gameFont("MS Sans Serif", 24, FontStyle::Bold), QStringLiteral("_"), Qt::white, {}, {}},
        {"action", kel::gameFont("MS Sans Serif", 13), QStringLiteral("Использовать предмет..."), QColor(255, 0, 0),
         {}, {}},
        {"spaces", kel::gameFont("MS Sans Serif", 13), QStringLiteral("  two  spaces  "), Qt::yellow, {}, {}},
        {"ampersand", kel::gameFont("MS Sans Serif", 13), QStringLiteral("Tom & Jerry's «ёлка» №5"), Qt::white, {}, {}},
        {"closing", kel::gameFont("Times New Roman", 37, FontStyle::Bold | FontStyle::Italic),
         QStringLiteral("Уррраааа!!!"), QColor(255, 0, 0), {}, QSize(195, 43)},
        {"cut", kel::gameFont("MS Sans Serif", 16, FontStyle::Bold), QStringLiteral("Какие Ваши действия?"), Qt::yellow,
         {}, QSize(90, 12)},
        {"centred", kel::gameFont("MS Sans Serif", 16), QStringLiteral("Ok"), Qt::white, Qt::AlignCenter, QSize(99, 41)},
        {"rightBottom", kel::gameFont("MS Sans Serif", 19, FontStyle::Bold), QStringLiteral("Отмена"), Qt::white,
         Qt::AlignRight | Qt::AlignBottom, QSize(150, 37)},
        {"top", kel::gameFont("MS Sans Serif", 13), QStringLiteral("ąęść — ü"), Qt::white, Qt::AlignLeft | Qt::AlignTop,
         QSize(120, 40)},
    };
    // Both labels are new for each look, so no laid-out text carries over from the look before.
    for (const Look& look : looks) {
        kel::KLabel caption;
        QLabel plain;
        const QImage got = shot(caption, look);
        const QImage want = shot(plain, look);
        EXPECT_TRUE(got == want) << look.name;
        // Two blank images would also compare equal, so the plain label's must hold at least one
        // pixel that isn't black.
        int lit = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                lit += want.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_GT(lit, 0) << look.name << ": nothing was painted";
    }
}

// A style sheet's colour (the help and menu captions carry one) reaches the text.
TEST(Caption, StyleSheetColourIsPainted)
{
    // White goes into the palette after the sheet is set, so blue text shows that the sheet wins
    // over the palette.
    const Look look{"styled", kel::gameFont("MS Sans Serif", 13), QStringLiteral("Ok"), Qt::white, {}, {}};
    kel::KLabel caption;
    QLabel plain;
    for (QLabel* l : {static_cast<QLabel*>(&caption), &plain})
        l->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    const QImage got = shot(caption, look);
    EXPECT_TRUE(got == shot(plain, look));
    // Counts clearly blue pixels, softened edges included: (0, 0, 180) counts, while white or grey
    // text fails on its red.
    int blue = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            blue += qBlue(got.pixel(x, y)) > 100 && qRed(got.pixel(x, y)) < 60;
    EXPECT_GT(blue, 5);
}

TEST(Caption, ChangesShowAtTheNextPainting)
{
    const Look before{"before", kel::gameFont("MS Sans Serif", 16, FontStyle::Bold), QStringLiteral("сохранить"),
                      Qt::white, {}, {}};
    kel::KLabel caption;
    // The image is dropped; this painting is here so that the caption already holds a laid-out
    // text when the changes begin.
    shot(caption, before);
    Look after = before;
    // The changes add up: "Go", then "Go" at 24, then that in red. The unary plus turns each
    // lambda into a plain function pointer, giving the list a single type.
    for (auto change : {+[](Look& l) { l.text = QStringLiteral("Go"); },
                        +[](Look& l) { l.font = kel::gameFont("MS Sans Serif", 24, FontStyle::Bold); },
                        +[](Look& l) { l.colour = QColor(255, 0, 0); }}) {
        change(after);
        // The reference is new each turn and has no earlier painting, while the caption is reused;
        // a stale layout would make the two differ.
        QLabel plain;
        EXPECT_TRUE(shot(caption, after) == shot(plain, after)) << after.text.toStdString();
    }
}

} // namespace
