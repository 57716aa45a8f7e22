// The last scene: a one-shot animation over the picture, then the narrative in
// yellow and a blinking closing label whose click shows the credits and ends
// the program.
#include "scene/Script.h"

#include "audio/Player.h"
#include "platform/Errors.h"
#include "present/KeyedImage.h"
#include "present/Strip.h"
#include "scene/NarrativeView.h"

#include <QColor>

namespace {
constexpr int kSpritePitch = 199;
constexpr int kPauseEnd = 30;      // ticks 1 … 30: the first frame stands still
constexpr int kLastFrameTick = 41; // ticks 31 … 41: the eleven frames
constexpr int kRevealTick = 42;
constexpr int kBlinkTick = 43;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

void setLabelColour(QLabel* label, const QColor& c)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, c);
    label->setPalette(pal);
}
} // namespace

void TfrmScript::spriteTick()
{
    const int tag = tmSprite->Tag;
    if (tag == 0) {
        SpriteOffset = kSpritePitch;
        Text->setDefaultColour(QColor(255, 255, 0));
        Label2->hide();
        lbSaveGame->hide();
        imSprite->setBitmap(imSource);
        imSprite->show();
        imSprite->raise();
        tmSprite->Tag = 1;
    } else if (tag <= kPauseEnd) {
        tmSprite->Tag = tag + 1;
    } else if (tag <= kLastFrameTick) {
        SpriteOffset -= kSpritePitch;
        kel::drawStripFrame(*imSprite, imSource, SpriteOffset);
        tmSprite->Tag = tag + 1;
    } else if (tag == kRevealTick) {
        Text->show();
        lbUrra->show();
        lbUrra->raise();
        tmSprite->Tag = kBlinkTick;
    } else {
        const bool red = lbUrra->palette().color(QPalette::WindowText) == kRed;
        setLabelColour(lbUrra, red ? kWhite : kRed);
    }
}

void TfrmScript::urraClick()
{
    if (m_player)
        m_player->Stop();
    hide();
    emit creditsRequested();
    if (kel::processEnded())
        return;
    AppTerm->setData(0);
    AppTerm->trigger();
}
