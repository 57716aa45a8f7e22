// The runtime-folder filter: the toolkit's notes on a missing or unusable
// runtime folder stop there, every other message reaches the handler that was
// installed before it.
#include "TestSupport.h"

#include "platform/QuietWarnings.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QStringList g_reached;

void record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_reached << message;
}

} // namespace

TEST(QuietWarnings, OnlyTheRuntimeFolderNotesStop)
{
    const QtMessageHandler before = qInstallMessageHandler(record);
    kel::quietRuntimeFolderWarnings();
    kel::quietRuntimeFolderWarnings();   // twice: still one filter, no loop
    g_reached.clear();

    // What the toolkit itself says of a runtime folder that is a file.
    kel::test::ScratchDir dir;
    kel::test::writeFile(dir.path() + "/file", "x");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path() + "/file"));
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qunsetenv("XDG_RUNTIME_DIR");
    QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);

    qWarning("QStandardPaths: wrong permissions on runtime directory /run/x, 0755 instead of 0700");
    qCritical("QStandardPaths: error creating runtime directory '/run/x' (Permission denied)");
    EXPECT_TRUE(g_reached.isEmpty()) << g_reached.join(u'\n').toStdString();

    // Everything else goes on, the same words about other things or at another level too.
    const QStringList others = {QStringLiteral("QFont::setPixelSize: Pixel size <= 0 (0)"),
                                QStringLiteral("QStandardPaths: XDG_DATA_HOME is not writable"),
                                QStringLiteral("the runtime directory /run/x holds no socket")};
    for (const QString& m : others)
        qWarning("%s", qPrintable(m));
    qDebug("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'");
    const QStringList expected = others + QStringList{QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'")};
    EXPECT_EQ(g_reached.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    qInstallMessageHandler(before);
}
