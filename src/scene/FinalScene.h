#pragma once
// The last scene: after the first frame has stood for three seconds, eleven
// frames of the figure play over the picture once; then the narrative shows in
// yellow and the closing label blinks red and white until it is clicked. Each
// step is one tick of the scene window's 100 ms timer (tmSprite), whose tag
// counts the ticks.
#include "present/LazyPicture.h"

#include <QImage>
#include <QObject>

class QLabel;

namespace kel {

class KeyedImage;
class KLabel;
class KTimer;
class NarrativeView;

class FinalScene : public QObject {
    Q_OBJECT
public:
    // The scene window's parts the final scene changes.
    struct Parts {
        NarrativeView* text;     // the narrative, turned yellow and shown at the end
        QLabel* question;        // "Какие Ваши действия?", hidden
        QWidget* saveLabel;      // "сохранить", hidden
        KeyedImage* sprite;      // the figure
        KLabel* closing;         // "Уррраааа!!!"
        KTimer* timer;           // tmSprite
    };
    FinalScene(const Parts& parts, QObject* parent);

    LazyImage imSource;          // the figure's frame strip, 199 pixels a frame, decoded at first use
    int SpriteOffset = 0;

    // One tick of the timer.
    void tick();

private:
    Parts m_parts;
};

} // namespace kel
