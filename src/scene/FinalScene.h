#pragma once
// The last scene: after the first frame has stood for three seconds, eleven
// frames of the figure play over the picture once; then the narrative shows in
// yellow and the closing label blinks red and white until it is clicked. Each
// step is one tick of a 100 ms timer ("tmSprite").
#include "present/LazyPicture.h"

#include <QImage>
#include <QObject>
#include <QTimer>

class QLabel;

namespace kel {

class KeyedImage;
class KLabel;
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
    };
    FinalScene(const Parts& parts, QObject* parent);

    // The game's own strip instead of the built-in one (the same frames, the
    // same key rule).
    void setStrip(const QString& path);
    // The animation from its first step; it runs until the window goes.
    void start();
    bool running() const { return m_timer.isActive(); }
    // One step, as the timer runs it.
    void tick();

    // Where the animation stands: the strip's offset of the frame shown, the
    // strip itself, the closing label's colour while it blinks.
    int spriteOffset() const { return m_spriteOffset; }
    const LazyImage& strip() const { return m_strip; }
    bool closingRed() const { return m_closingRed; }

signals:
    // The narrative and the closing label have just come out.
    void revealed();

private:
    Parts m_parts;
    LazyImage m_strip;           // the figure's frame strip, 199 pixels a frame, decoded at first use
    int m_spriteOffset = 0;
    // Steps taken: 0 shows the first frame; 1 … 30 it stands; 31 … 41 the
    // eleven frames; 42 reveals the text and the closing label; later steps blink.
    int m_step = 0;
    bool m_closingRed = true;    // the closing label starts red
    QTimer m_timer;
};

} // namespace kel
