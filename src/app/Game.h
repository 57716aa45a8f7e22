#pragma once
// The one owner of a running game: it makes the session, the media player, the
// minimise watch and the six windows (in this order: splash, menu, message box,
// scene window, inventory, help), gives each window what it uses and connects them. Nothing
// else reaches a window from outside; the windows reach each other only through
// what this owner passed them. Before all that it removes the temporaries a
// save or a sound switch cut short left beside the settings and the save slot.
#include <QStringList>
#include <functional>
#include <memory>

class TfrmLoad;
class TfrmMenu;
class TfrmMessage;
class SceneWindow;
class TfrmItems;
class TfrmHelp;

namespace kel {

class MinimiseWatch;
class Player;
class Session;

class Game {
public:
    // How the windows are made. AllAtOnce: all six now. SplashFirst (the
    // program): the splash now; the other five once a window of the program has
    // been painted for the first time (which also lets the audio loader begin),
    // or earlier when the splash's timer or the exit needs them. After a
    // self-restart ("run_from_game") the menu comes up at once: the menu and the
    // message box are made then, and the scene window, the inventory, help and
    // the audio loader wait until the menu has been painted, or until the menu
    // or the splash's timer needs them.
    enum class Windows { AllAtOnce, SplashFirst };

    // `args`: the command-line arguments after the program name ("run_from_game"
    // first: the splash hands over after 10 ms).
    explicit Game(const QStringList& args, Windows windows = Windows::AllAtOnce);
    // Destroys the windows, the player and the session (tests only; the program ends
    // through the exit routine instead).
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Each makes what it names (and what that needs) and connects it; once
    // (later calls do nothing). makeMenu: the menu and the message box;
    // makeSceneWindows: the scene window, the inventory and help; makeWindows: all five.
    void makeMenu();
    void makeSceneWindows();
    void makeWindows();

    // The flow around the scene window (app/SceneFlow.cpp).
    // The hand-over from the menu: the scene window, in the menu's place, loads
    // the session's scene and then comes up (a failure while loading is shown
    // in the error box first; a fatal route leaves it hidden).
    void startScene();
    // A scene change while the scene window shows: the window stays and shows
    // the session's new scene. Missing and invalid descriptors take their
    // fatal routes.
    void changeScene();
    // The two fatal routes: the scene window goes, the message box says why,
    // the program ends.
    void fileNotExists();
    void invalidFile();

    // The end of the program (app/Exit.cpp), the one way out of it whoever asks
    // (the menu's "Выход" or its close, the scene window's close, the credits,
    // a fatal route, an end signal): the player is released, the staged files
    // go and the process ends. restart() first starts the program file anew as
    // a new process ("run_from_game") and gives it two seconds to come up.
    void quit();
    void restart();
    // The self-restart starts `program` with `args`; tests record it instead
    // (no process is started and there is no wait).
    using RestartHook = std::function<void(const QString& program, const QStringList& args)>;
    void setRestartHook(RestartHook hook);

    std::unique_ptr<Session> session;
    std::unique_ptr<Player> player;
    std::unique_ptr<MinimiseWatch> minimiseWatch;
    TfrmLoad* frmLoad = nullptr;
    TfrmMenu* frmMenu = nullptr;
    TfrmMessage* frmMessage = nullptr;
    SceneWindow* sceneWindow = nullptr;
    TfrmItems* frmItems = nullptr;
    TfrmHelp* frmHelp = nullptr;

private:
    void connectSceneWindow();
    // A fatal route: the scene window hidden, `lines` in the message box's
    // lines from the first, then fatalEnd.
    void fatalRoute(const QStringList& lines);
    void fatalEnd();
    void saveGame();
    void leaveScene();
    void endWithCredits();
    void end(bool restart);

    bool m_sceneAfterMenu = false;   // a self-restart's menu goes first
    RestartHook m_restartHook;
};

} // namespace kel
