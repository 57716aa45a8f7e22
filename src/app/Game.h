#pragma once
// The one owner of a running game. It holds the session, the media player, the
// minimise watch and the six windows, decides what every click leads to, and
// is the one way out of the program. The windows show what they are told and
// report the player's clicks as signals; they know neither each other nor the
// owner.
//
// The windows are made in one order (splash; menu and message box; scene
// window, inventory and help), each group when something first needs it. Once
// the program's first window on screen has been painted (the splash; after a
// self-restart, the menu) the owner makes the groups still missing and lets
// the audio loader begin.
#include "game/GameLook.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <string>

namespace kel {

class SplashWindow;
class MenuWindow;
class MessageWindow;
class SceneWindow;
class InventoryWindow;
class HelpWindow;

class MinimiseWatch;
class Player;
class Session;

class Game {
public:
    // `args`: the command-line arguments after the program name ("run_from_game"
    // first: the program restarted itself and goes to its menu at once). Makes
    // the splash, which starts the menu music and stands its time.
    explicit Game(const QStringList& args);
    // Destroys the windows, the player and the session (tests and benchmarks; the
    // program ends through quit() instead).
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The splash is the main form: the program's loop starts with it on screen,
    // even after a self-restart hid it (its 10 ms hide it again).
    void showSplash();

    // The end of the program (app/Exit.cpp), the one way out of it whoever asks
    // (the menu's "Выход" or its close, the scene window's close, the credits,
    // a fatal route, an end signal): the player is released, the staged files
    // go and the process ends; nothing after the call runs. restart() first
    // starts the program file anew as a new process ("run_from_game") and gives
    // it two seconds to come up.
    void quit();
    void restart();

    // Read-only access and input points for tests and benchmarks; defined by
    // them alone.
    struct TestView;

private:
    friend struct TestView;

    // The windows' groups, each made once, in the one order (Game.cpp).
    void makeMenu();
    void makeSceneWindows();
    void makeMissingWindows();
    // The help's download links, when the settings read ask for them.
    void showLinksIfAsked();

    // Start-up (app/StartFlow.cpp): the menu music from the splash's making on,
    // the splash's time up (settings, checks, the menu), the menu coming up.
    void startMenuMusic();
    void handOver();
    void showMenu();

    // The menu's entries (app/MenuFlow.cpp).
    void connectMenu();
    void newGame();
    void skipIntro();
    void loadSavedGame();
    void switchSound();
    void showHelp();
    // The session's scene in the menu's place; the menu goes once it shows.
    void startScene();

    // The flow around the scene window (app/SceneFlow.cpp).
    void connectSceneWindows();
    // The session's current scene into the scene window, which then shows (a
    // failure while loading is shown in the error box first). Missing and
    // invalid descriptors take their fatal routes: false, when a test's end
    // has returned.
    bool changeScene();
    void useItem(int k);
    // The fatal routes of a scene or file the game cannot go on without.
    void endForMissingFiles();
    void endForDamagedFiles();
    // A fatal route: the scene window hidden, `lines` in the message box's
    // lines from the first, the player stopped, the box, the end.
    void fatalRoute(const QStringList& lines);
    void saveGame();
    void leaveScene();
    void endWithCredits();

    void end(bool restart);

    // The one way a track is played: opened from `path` and played from its
    // start; a track that does not open is reported and the caller goes on.
    // Callers stop what plays first where they mean to.
    void playTrack(const std::string& path);

    // The game around the scenes as the folder gives it (app/Game.cpp): what
    // each window shows of it once made.
    void readLook();

    GameLook m_look;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<MinimiseWatch> m_minimiseWatch;
    SplashWindow* m_splash = nullptr;
    MenuWindow* m_menu = nullptr;
    MessageWindow* m_messageBox = nullptr;
    SceneWindow* m_sceneWindow = nullptr;
    InventoryWindow* m_inventory = nullptr;
    HelpWindow* m_help = nullptr;

    bool m_restarted = false;     // "run_from_game": the menu is the first window on screen
    bool m_ended = false;         // a test's end returned; a second way out does nothing
    // Tests and benchmarks: the end and the self-restart recorded instead of
    // carried out (no process ends or starts, nothing waits).
    std::function<void()> m_endHook;
    std::function<void(const QString& program, const QStringList& args)> m_restartHook;
};

} // namespace kel
