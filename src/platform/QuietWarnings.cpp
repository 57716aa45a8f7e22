#include "platform/QuietWarnings.h"

#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>

namespace kel {

namespace {

QtMessageHandler g_previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isRuntimeFolderWarning(type, message))
        return;
    if (g_previous) {
        g_previous(type, context, message);
        return;
    }
    // No handler before: print it as the toolkit would.
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

bool isRuntimeFolderWarning(QtMsgType type, const QString& message)
{
    // A folder it cannot make comes as a critical message with the system's reason.
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !message.startsWith(QLatin1String("QStandardPaths: ")))
        return false;
    // "XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", and what
    // it says of a folder it cannot use: not made, not a folder, not the
    // user's, wrong permissions.
    return message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"));
}

void quietRuntimeFolderWarnings()
{
    const QtMessageHandler previous = qInstallMessageHandler(filter);
    if (previous != filter)   // called again: the filter stays in front once
        g_previous = previous;
}

} // namespace kel
