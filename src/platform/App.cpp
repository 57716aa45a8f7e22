#include "platform/App.h"

#include "platform/Errors.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QMessageBox>

namespace kel {

namespace {
QString& titleStore()
{
    static QString title = QString::fromLatin1(kAppTitle);
    return title;
}
} // namespace

void setApplicationTitle(const QString& title)
{
    titleStore() = title;
    QApplication::setApplicationDisplayName(title);
}

QString applicationTitle() { return titleStore(); }

void initApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kAppTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    setErrorBoxShower([](const QString& text) {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
        box.exec();
    });
}

QFont gameFont(const char* face, int pixelHeight, bool bold, bool italic, bool underline)
{
    registerGameFonts();
    QFont f(gameFamily(QString::fromLatin1(face)));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setHintingPreference(kGameHinting);
    return f;
}

} // namespace kel
