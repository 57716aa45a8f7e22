#pragma once
// What tests see of the game's owner: its session, player and windows (each
// group made when first asked for, in the game's own order), the routines its
// windows' signals and timers run, and the end and the self-restart recorded
// instead of carried out.
#include "app/Game.h"
#include "game/Session.h"
#include "platform/Errors.h"

struct kel::Game::TestView {
    explicit TestView(Game& game)
        : g(game)
    {
    }

    Session& session() const { return *g.m_session; }
    Player& player() const { return *g.m_player; }
    MinimiseWatch& minimiseWatch() const { return *g.m_minimiseWatch; }

    SplashWindow* splash() const { return g.m_splash; }
    MenuWindow* menu() const { g.makeMenu(); return g.m_menu; }
    MessageWindow* messageBox() const { g.makeMenu(); return g.m_messageBox; }
    SceneWindow* sceneWindow() const { g.makeSceneWindows(); return g.m_sceneWindow; }
    InventoryWindow* inventory() const { g.makeSceneWindows(); return g.m_inventory; }
    HelpWindow* help() const { g.makeSceneWindows(); return g.m_help; }
    // Whether a group is made yet, without making it.
    bool menuMade() const { return g.m_menu != nullptr; }
    bool sceneWindowsMade() const { return g.m_sceneWindow != nullptr; }
    void makeAllWindows() const { g.makeMissingWindows(); }

    // The routines, each run as an event handler runs it.
    void handOver() const { guarded([&] { g.handOver(); }); }         // the splash's time up
    void showMenu() const { guarded([&] { g.showMenu(); }); }
    void startScene() const { guarded([&] { g.startScene(); }); }     // the menu's hand-over
    void changeScene() const { guarded([&] { g.changeScene(); }); }
    void endForMissingFiles() const { guarded([&] { g.endForMissingFiles(); }); }
    void endForDamagedFiles() const { guarded([&] { g.endForDamagedFiles(); }); }

    void onEnd(std::function<void()> hook) const { g.m_endHook = std::move(hook); }
    void onRestart(std::function<void(const QString&, const QStringList&)> hook) const
    {
        g.m_restartHook = std::move(hook);
    }

    Game& g;
};
