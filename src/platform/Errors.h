#pragma once
// Errors that end an event handler, the standard error box, and the end of
// the process.
#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace kel {

// An error that ends the event handler it happens in. The message is shown as
// it stands in the standard error box.
class Error : public std::exception {
public:
    explicit Error(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// The application's title, shown as the caption of the error box.
inline constexpr const char* kAppTitle = "Kelvarra";

// The error box text: the message with a full stop appended, unless its last
// character is "." or has a smaller character code (an empty message stays empty).
QString errorBoxText(const QString& message);

// Shows the standard error box (critical icon, one OK button, caption "Kelvarra")
// modally, or hands the text to the hook a test installed. The box itself is a
// window: the application's set-up installs it as the shower (platform/App.h);
// without one (a tool, a program without windows) the text goes to stderr.
void showErrorBox(const QString& message);
using ErrorBoxHook = std::function<void(const QString& boxText)>;
void setErrorBoxHook(ErrorBoxHook hook);
void setErrorBoxShower(ErrorBoxHook shower);

// Ends the process at once: nothing after it takes effect.
[[noreturn]] void endProcessNow();

// Runs one event handler body. An error that escapes it ends that handler and is
// shown in the standard error box; the program goes on. Qt never sees an exception.
void reportEscapedError(const std::exception_ptr& e) noexcept;

template <class F>
void guarded(F&& body) noexcept
{
    try {
        body();
    } catch (...) {
        reportEscapedError(std::current_exception());
    }
}

} // namespace kel
