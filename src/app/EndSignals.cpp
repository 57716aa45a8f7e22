#include "app/EndSignals.h"

#include "platform/Errors.h"

#include <QObject>

#ifndef _WIN32
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace kel {

#ifndef _WIN32
namespace {

int g_signalPipe[2] = {-1, -1};
std::function<void()> g_quit;

// Async-signal-safe: one write, errno kept for the code it interrupted.
extern "C" void onEndSignal(int sig)
{
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

void runExitRoutine()
{
    // A signal never restarts the program.
    if (g_quit)
        g_quit();
    else
        endProcessNow();
}

} // namespace

void installEndSignals(QObject* owner, std::function<void()> quit)
{
    if (g_signalPipe[0] >= 0)
        return;
    g_quit = std::move(quit);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        g_signalPipe[0] = g_signalPipe[1] = -1;
        return;    // the default actions stay: the game still ends, only Temp may stay behind
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char buf[64];
        bool any = false;
        while (::read(g_signalPipe[0], buf, sizeof buf) > 0)
            any = true;
        if (any)
            runExitRoutine();
    });

    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

#else

void installEndSignals(QObject*, std::function<void()>) {}

#endif

} // namespace kel
