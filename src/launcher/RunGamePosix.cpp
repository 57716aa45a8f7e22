// The game run as the launcher's child on POSIX systems.
//
// On Linux the launcher is a child subreaper: when a process of the game ends
// before a process it started (the program's restart starts the new game
// detached, then the old one ends), the orphan is given to the launcher, not
// to init, so every process of the game stays the launcher's descendant and
// is waited for. Elsewhere only the program's first process is.
//
// The signals the launcher waits for stay blocked and are taken one at a time
// with sigwaitinfo: no handler runs, and a child's end or an end signal that
// comes while the launcher is busy waits, pending, for the next look.
#include "launcher/RunGame.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

extern char** environ;

namespace kel::launcher {

namespace {

// The signals asking the game to end: passed on to it. The game ends on
// SIGTERM, SIGINT and SIGHUP as on its own "Выход"; SIGQUIT keeps its usual
// meaning there.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

#ifdef __linux__
// The parent's process id in /proc/<pid>/stat, or -1: the field after the
// state, which follows the command's name in parentheses (a name may hold
// parentheses and spaces itself, so the last ')' ends it).
pid_t parentOf(const char* pid)
{
    const std::string path = std::string("/proc/") + pid + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    buf[n] = '\0';
    const char* close = std::strrchr(buf, ')');
    char state = 0;
    int ppid = -1;
    if (!close || std::sscanf(close + 1, " %c %d", &state, &ppid) != 2)
        return -1;
    return ppid;
}
#endif

// This process's children not yet waited for: the game's processes, its
// first one and those of its restarts. A child's id cannot be taken by
// another process before it is waited for, and only the caller waits.
std::vector<pid_t> liveChildren(pid_t first, bool firstWaited)
{
    std::vector<pid_t> out;
#ifdef __linux__
    (void)first;
    (void)firstWaited;
    const pid_t self = ::getpid();
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(proc)) {
            if (e->d_name[0] < '1' || e->d_name[0] > '9')
                continue;
            if (parentOf(e->d_name) == self)
                out.push_back(static_cast<pid_t>(std::atol(e->d_name)));
        }
        ::closedir(proc);
    }
#else
    if (!firstWaited)
        out.push_back(first);
#endif
    return out;
}

// Ends this process the way `sig` ended the game, so that whatever started the
// launcher sees the game's end; 128 + the signal's number where the signal
// does not end a process. No core file is left of the launcher.
int endBySignal(int sig)
{
    std::fflush(nullptr);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    ::sigprocmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(sig);
    return 128 + sig;
}

} // namespace

int runGame(const std::string& program, const std::vector<std::string>& argv, std::string& why)
{
    // A signal this process was started with ignored (nohup, a shell's
    // background job) is not waited for: the game inherits it ignored, as it
    // would started directly.
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    for (int sig : kEndSignals) {
        struct sigaction now {};
        if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN)
            sigaddset(&waited, sig);
    }
    // An ignored SIGCHLD would have the children reaped unseen: the default
    // keeps them until they are waited for, here and in the game.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGCHLD, &dfl, nullptr);
    sigset_t original;
    ::sigprocmask(SIG_BLOCK, &waited, &original);

#ifdef __linux__
    // Without it (a kernel before 3.4) the orphans go to init and the launcher
    // ends with the program's first process.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1L, 0L, 0L, 0L);
#endif

    // The game starts with the signal mask this process was started with.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setsigmask(&attr, &original);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t first = -1;
    const int failed = ::posix_spawn(&first, program.c_str(), nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) {
        why = std::strerror(failed);
        return -1;
    }

    int last = 0;    // the wait status of the last process to end
    bool firstWaited = false;
    for (;;) {
        int status = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0) {
            last = status;
            firstWaited = firstWaited || pid == first;
        }
        if (pid < 0 && errno != EINTR)
            break;    // ECHILD: no process of the game is left
        siginfo_t info;
        const int sig = ::sigwaitinfo(&waited, &info);
        if (sig <= 0 || sig == SIGCHLD)
            continue;
        for (pid_t child : liveChildren(first, firstWaited))
            ::kill(child, sig);
    }
    // The signals stay blocked to the end: one that comes now has been passed
    // on already or finds no game, and the launcher ends with the game's status.
    if (WIFSIGNALED(last))
        return endBySignal(WTERMSIG(last));
    return WIFEXITED(last) ? WEXITSTATUS(last) : 1;
}

} // namespace kel::launcher
