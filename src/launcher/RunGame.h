#pragma once
// The launcher stays the process that was started for the whole game.
//
// The program restarts itself on the way back to the menu: the old process
// starts a new one, detached, and ends. Whatever started the launcher (a
// desktop, a session bus runner, a game library, a shell) must not see the game
// end there. So the program runs as the launcher's child, and the launcher
// waits until the last of the game's processes has ended, those of every
// restart included; the end signals it gets (SIGTERM, SIGINT, SIGHUP, SIGQUIT)
// are passed on to the game, and it ends with the status of the game's last
// process. Each system has its own way of doing this; the POSIX one is in
// RunGamePosix.cpp.
#include <string>
#include <vector>

namespace kel::launcher {

// Starts `program` with `argv` (its first word included), in the current
// folder and with this process's environment, and waits until the game has
// ended. Returns the status the launcher ends with: the exit status of the
// last of the game's processes to end. When that process was killed by a
// signal, the launcher ends by the same signal and this does not return (or
// returns 128 + the signal's number, where that signal cannot end it).
// When the program cannot be started, returns -1 and says why in `why`.
int runGame(const std::string& program, const std::vector<std::string>& argv, std::string& why);

} // namespace kel::launcher
