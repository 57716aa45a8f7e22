#include "platform/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace kel {

namespace {
ErrorBoxHook g_boxHook;
EndHook g_endHook;
bool g_ended = false;
} // namespace

Error::Error(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toStdString())
{
}

QString errorBoxText(const QString& message)
{
    if (message.isEmpty())
        return message;
    if (message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    const QString text = errorBoxText(message);
    if (g_boxHook) {
        g_boxHook(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok);
    box.exec();
}

void setErrorBoxHook(ErrorBoxHook hook) { g_boxHook = std::move(hook); }

bool processEnded() { return g_ended; }

void endProcessNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void endProcess()
{
    g_ended = true;
    if (g_endHook) {
        g_endHook();
        return;
    }
    endProcessNow();
}

void setEndHook(EndHook hook) { g_endHook = std::move(hook); }

void resetProcessEnded() { g_ended = false; }

void reportEscapedError(const std::exception_ptr& e) noexcept
{
    try {
        try {
            std::rethrow_exception(e);
        } catch (const Error& err) {
            showErrorBox(err.message());
        } catch (const std::bad_alloc&) {
            showErrorBox(QStringLiteral("Out of memory"));
        } catch (const std::exception& err) {
            showErrorBox(QString::fromLocal8Bit(err.what()));
        } catch (...) {
            showErrorBox(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // The box itself failed: nothing more can be shown.
    }
}

} // namespace kel
