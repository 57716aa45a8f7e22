/*
 * Brings errors to the user through one path. reportEscapedError turns an exception into a message
 * for showErrorBox, which prefers the hook to the shower and falls back to the error stream when
 * neither is set.
 */
#include "platform/Errors.h"

#include <cstdio>
#include <cstdlib>

namespace kel {

namespace {
ErrorBoxHook g_boxHook;
ErrorBoxHook g_boxShower;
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
    // Compares character codes: "Out of memory" gains a full stop, while text ending in ".", ")"
    // or "!" stays as it is.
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
    if (g_boxShower) {
        g_boxShower(text);
        return;
    }
    // No window system to show it on: the text goes to the error stream.
    std::fprintf(stderr, "%s: %s\n", kAppTitle, text.toLocal8Bit().constData());
}

void setErrorBoxHook(ErrorBoxHook hook) { g_boxHook = std::move(hook); }

void setErrorBoxShower(ErrorBoxHook shower) { g_boxShower = std::move(shower); }

void endProcessNow()
{
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output is
    // written here first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void reportEscapedError(const std::exception_ptr& e) noexcept
{
    // The outer try stops a failing box from throwing out of this noexcept function, which would
    // call std::terminate.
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
