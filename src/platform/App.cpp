/*
 * Sets up the Qt application and keeps one title for windows and error boxes. initApplication
 * resets the display name but not the stored title, so setApplicationTitle has to come after it
 * for the two to agree.
 */
#include "platform/App.h"

#include "platform/Errors.h"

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
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kAppTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    // The title is read when the box opens, so one set later still reaches it.
    setErrorBoxShower([](const QString& text) {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
        box.exec();
    });
}

QFont gameFont(const char* face, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont f(QString::fromLatin1(face));
    // Pixels rather than points keep the size independent of the screen's DPI.
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace kel
