/*
 * Plays the closing animation as a step counter that a 100 ms timer drives. start() rewinds the
 * counter, and each tick() looks at m_step to choose one phase: set up the widgets, wait, draw a
 * frame, reveal the text, or blink. The widgets in Parts are used but not owned, so they must be
 * alive whenever a tick runs.
 */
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
    , m_parts(parts)
    , m_strip(QStringLiteral(":/assets/sprite_strip.png"), QImage::Format_RGB888)
{
    m_timer.setObjectName(QStringLiteral("tmSprite"));
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void FinalScene::setStrip(const QString& path) { m_strip = LazyImage(path, QImage::Format_RGB888); }

void FinalScene::start()
{
    m_step = 0;
    m_timer.start();
}

void FinalScene::tick()
{
    if (m_step == 0) {
        // One pitch to the right of zero, because the drawing phase subtracts before it draws: its
        // first tick draws at 0, its eleventh at 199 - 11 * 199 = -1990.
        m_spriteOffset = kSpritePitch;
        m_parts.text->setDefaultColour(kYellow);
        m_parts.question->hide();
        m_parts.saveLabel->hide();
        m_parts.sprite->setBitmap(m_strip);
        m_parts.sprite->show();
        m_parts.sprite->raise();
        m_step = 1;
    } else if (m_step <= kPauseEnd) {
        ++m_step;
    } else if (m_step <= kLastFrameTick) {
        m_spriteOffset -= kSpritePitch;
        drawStripFrame(*m_parts.sprite, m_strip, m_spriteOffset);
        ++m_step;
    } else if (m_step == kRevealTick) {
        m_parts.text->show();
        m_parts.closing->show();
        m_parts.closing->raise();
        // The blink phase leaves m_step alone, so the timer keeps landing there.
        m_step = kBlinkTick;
        emit revealed();
    } else {
        // The flag starts true, so the first blink turns the label white.
        m_closingRed = !m_closingRed;
        setLabelColour(m_parts.closing, m_closingRed ? kRed : kWhite);
    }
}

} // namespace kel
