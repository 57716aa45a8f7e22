#pragma once
// The one owner of a running game: it makes the session, the media player and
// the six windows (in this order: splash, menu, message box, scene window,
// inventory, help), gives each window what it uses and connects them. Nothing
// else reaches a window from outside; the windows reach each other only through
// what this owner passed them.
#include <QStringList>
#include <memory>

class TfrmLoad;
class TfrmMenu;
class TfrmMessage;
class TfrmScript;
class TfrmItems;
class TfrmHelp;

namespace kel {

class Player;
class Session;

class Game {
public:
    // `args`: the command-line arguments after the program name ("run_from_game"
    // first: the splash hands over after 10 ms).
    explicit Game(const QStringList& args);
    // Destroys the windows, the player and the session (tests only; the program ends
    // through the exit routine instead).
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::unique_ptr<Session> session;
    std::unique_ptr<Player> player;
    TfrmLoad* frmLoad = nullptr;
    TfrmMenu* frmMenu = nullptr;
    TfrmMessage* frmMessage = nullptr;
    TfrmScript* frmScript = nullptr;
    TfrmItems* frmItems = nullptr;
    TfrmHelp* frmHelp = nullptr;
};

} // namespace kel
