/*
 * Puts up a fixed 510 by 201 picture, with the window shaped to it, and starts a one-shot timer
 * whose end is passed on as timeUp.
 */
#include "shell/SplashWindow.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "present/LazyPicture.h"
#include "present/Shape.h"
#include "present/StoredOutline.h"

namespace kel {

SplashWindow::SplashWindow(bool quick, const QString& picture, QWidget* parent)
    : Borderless(parent, Qt::Window, Placing::Centred, Closing::Ignored)
{
    setWindowTitle(applicationTitle());
    setAccessibleName(applicationTitle() + QStringLiteral(" — загрузка"));

    // Decoded at its first painting.
    const QString background = picture.isEmpty() ? QStringLiteral(":/assets/splash.png") : picture;
    m_background = new PictureLabel(background, this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(0, 0, 510, 201);
    resize(m_background->size());
    setFixedSize(m_background->size());
    shapeWindowToPicture(this, background);

    m_timer.setSingleShot(true);
    m_timer.setInterval(quick ? 10 : 2200);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::timeUp);
    if (quick)
        hide();
    // Runs from construction, not from the first showing. The timeout needs a running event loop,
    // so the owner can still connect to timeUp after the constructor returns.
    m_timer.start();
}

} // namespace kel
