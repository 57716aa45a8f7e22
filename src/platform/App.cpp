/*
 * Prepares the command line Qt is constructed with, then the application's names, error box and
 * fonts. The title lives in one shared string, which the error box reads each time it opens, so a
 * title set after initApplication still shows there.
 */
#include "platform/App.h"

#include "platform/Errors.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QMessageBox>

#include <cstring>
#include <vector>

namespace kel {

namespace {
QString& titleStore()
{
    // Built on the first call, so it does not depend on the order in which other files' statics
    // are initialised.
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

char** applicationArguments(int& argc, char** argv)
{
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return argv;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv;
    // Static and writable, because QApplication takes char** and keeps using the strings after
    // this function returns.
    static char option[] = "-platform";
    static char platform[] = "windows:fontengine=freetype";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    // Goes right after the program name, so the user's own arguments keep their order.
    args.insert(args.begin() + (argc > 0 ? 1 : 0), {option, platform});
    args.push_back(nullptr);
    // The closing null is not counted: one argument gives four entries and argc 3.
    argc = int(args.size()) - 1;
    return args.data();
#else
    (void)argc;
    return argv;
#endif
}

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

QFont gameFont(const char* face, int pixelHeight, FontStyle style)
{
    // Must come before the gameFamily lookup, which needs the faces registered.
    registerGameFonts();
    QFont f(gameFamily(QString::fromLatin1(face)));
    f.setPixelSize(pixelHeight);
    f.setBold(hasStyle(style, FontStyle::Bold));
    f.setItalic(hasStyle(style, FontStyle::Italic));
    f.setUnderline(hasStyle(style, FontStyle::Underline));
    f.setHintingPreference(kGameHinting);
    return f;
}

} // namespace kel
