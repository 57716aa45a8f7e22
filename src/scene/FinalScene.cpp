#include "scene/FinalScene.h"

#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/NarrativeView.h"

#include <QColor>
#include <QLabel>

namespace kel {

namespace {
constexpr int kSpritePitch = 199;
constexpr int kPauseEnd = 30;      // ticks 1 … 30: the first frame stands still
constexpr int kLastFrameTick = 41; // ticks 31 … 41: the eleven frames
constexpr int kRevealTick = 42;
constexpr int kBlinkTick = 43;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

void setLabelColour(QLabel* label, const QColor& c)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}
} // namespace

FinalScene::FinalScene(const Parts& parts, QObject* parent)
    : QObject(parent)
    , imSource(QStringLiteral(":/assets/sprite_strip.png"), QImage::Format_RGB888)
    , m_parts(parts)
{
}

void FinalScene::tick()
{
    KTimer* timer = m_parts.timer;
    const int tag = timer->Tag;
    if (tag == 0) {
        SpriteOffset = kSpritePitch;
        m_parts.text->setDefaultColour(kYellow);
        m_parts.question->hide();
        m_parts.saveLabel->hide();
        m_parts.sprite->setBitmap(imSource);
        m_parts.sprite->show();
        m_parts.sprite->raise();
        timer->Tag = 1;
    } else if (tag <= kPauseEnd) {
        timer->Tag = tag + 1;
    } else if (tag <= kLastFrameTick) {
        SpriteOffset -= kSpritePitch;
        drawStripFrame(*m_parts.sprite, imSource, SpriteOffset);
        timer->Tag = tag + 1;
    } else if (tag == kRevealTick) {
        m_parts.text->show();
        m_parts.closing->show();
        m_parts.closing->raise();
        timer->Tag = kBlinkTick;
    } else {
        const bool red = m_parts.closing->palette().color(QPalette::WindowText) == kRed;
        setLabelColour(m_parts.closing, red ? kWhite : kRed);
    }
}

} // namespace kel
