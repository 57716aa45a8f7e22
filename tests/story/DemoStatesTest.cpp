// The demo as a player can walk it: every state of scene, items held and items
// spent reachable from a new game. In every one the game can still be won (a
// save made anywhere can be played to the end), no one-time gift is handed over
// a second time (the knives on the headman's wall are the only thing a place
// holds more of), and a place changed by an item is never shown unchanged again.
#include "Story.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <tuple>

using namespace kel::story;

namespace {

constexpr int kKnife = 5;   // the wall of knives holds more than one

int bit(int item) { return 1 << (item - 1); }

struct State {
    int scene = 0, held = 0, used = 0;
    bool operator<(const State& o) const { return std::tie(scene, held, used) < std::tie(o.scene, o.held, o.used); }
};

struct Walked {
    std::set<State> states;
    int finals = 0;              // states in the ending
    int cannotWin = 0;           // states from which the ending is out of reach
    std::vector<std::string> faults;
};

// Entering a scene grants its item; using the item a scene accepts spends it.
// Faults are named by the scene and the way in.
Walked walkStates(const Game& g)
{
    Walked w;
    std::map<State, std::set<State>> before;   // state -> the states that lead to it
    std::deque<State> queue;
    auto enter = [&](const State& from, int scene, int held, int used, const std::string& how) {
        const auto at = g.scenes.find(scene);
        if (at == g.scenes.end()) {
            w.faults.push_back("scene " + std::to_string(scene) + " has no descriptor (" + how + ")");
            return;
        }
        const int gives = at->second.gives;
        if (gives) {
            if (gives != kKnife && (used & bit(gives)))
                w.faults.push_back("scene " + std::to_string(scene) + " hands item " + std::to_string(gives)
                                   + " back after it was used (" + how + ")");
            else if (gives != kKnife && (held & bit(gives)))
                w.faults.push_back("scene " + std::to_string(scene) + " hands item " + std::to_string(gives)
                                   + " over a second time (" + how + ")");
            held |= bit(gives);
        }
        const State st{scene, held, used};
        if (from.scene)
            before[st].insert(from);
        if (w.states.insert(st).second)
            queue.push_back(st);
    };
    enter(State{}, 1, 0, 0, "a new game");
    while (!queue.empty()) {
        const State st = queue.front();
        queue.pop_front();
        const GameScene& s = g.scenes.at(st.scene);
        if (s.accepts && (st.used & bit(s.accepts)))
            w.faults.push_back("scene " + std::to_string(st.scene) + " is shown again after item "
                               + std::to_string(s.accepts) + " was used there");
        if (st.scene == kFinalScene)
            continue;
        const std::string from = "from scene " + std::to_string(st.scene);
        for (const Link& l : s.links) {
            if (!l.item)
                enter(st, l.target, st.held, st.used, from + " by \"" + l.caption.toStdString() + "\"");
            else if (st.held & bit(l.item))
                enter(st, l.target, st.held & ~bit(l.item), st.used | bit(l.item),
                      from + " using item " + std::to_string(l.item));
        }
    }
    // Walk back from the ending: whatever is not reached cannot win.
    std::set<State> winning;
    std::deque<State> back;
    for (const State& st : w.states)
        if (st.scene == kFinalScene) {
            ++w.finals;
            winning.insert(st);
            back.push_back(st);
        }
    while (!back.empty()) {
        const State st = back.front();
        back.pop_front();
        for (const State& p : before[st])
            if (winning.insert(p).second)
                back.push_back(p);
    }
    for (const State& st : w.states)
        if (!winning.count(st)) {
            ++w.cannotWin;
            if (w.cannotWin <= 5)
                w.faults.push_back("from scene " + std::to_string(st.scene) + " holding " + std::to_string(st.held)
                                   + " (spent " + std::to_string(st.used) + ") the ending is out of reach");
        }
    return w;
}

// A small game written as the walk sees it.
struct TinyGame {
    Game g;
    TinyGame& scene(int n, int gives = 0, std::pair<int, int> accepts = {}, std::vector<int> actions = {})
    {
        GameScene s;
        s.number = n;
        s.gives = gives;
        for (int t : actions)
            s.links.push_back(Link{n, QStringLiteral("go"), QString::number(t), t, 0});
        if (accepts.first) {
            s.accepts = accepts.first;
            s.links.push_back(Link{n, QStringLiteral("item"), QString::number(accepts.second), accepts.second,
                                   accepts.first});
        }
        g.scenes[n] = s;
        return *this;
    }
};

std::string joined(const std::vector<std::string>& v)
{
    std::string out;
    for (const auto& s : v)
        out += s + "\n";
    return out;
}

} // namespace

TEST(DemoStates, EveryStateCanStillWinAndNothingUsedOrGivenComesBack)
{
    kel::test::ScratchDir dir;
    const std::string game = dir.path() + "/game";
    buildGame(KEL_CONTENT_DIR, game);
    const Walked w = walkStates(loadGame(game));
    EXPECT_TRUE(w.faults.empty()) << joined(w.faults);
    EXPECT_EQ(w.cannotWin, 0);
    EXPECT_GT(w.finals, 0);
    // Each stretch of the story holds few item sets: the walk is small and whole.
    EXPECT_GT(w.states.size(), 40u);
    EXPECT_LT(w.states.size(), 400u);
    RecordProperty("reachable_states", int(w.states.size()));
}

TEST(DemoStates, TheWalkNamesEachKindOfFault)
{
    struct Case {
        const char* what;
        TinyGame game;
        const char* expected;   // part of a fault
    };
    const Case cases[] = {
        // The cross is handed over again on the way back through its scene.
        {"a gift on a revisit", TinyGame{}.scene(1, 1, {}, {2}).scene(2, 0, {1, 34}, {1}).scene(34),
         "hands item 1 over a second time"},
        // The flask, spent in scene 2, is handed over again in scene 1.
        {"a used item given back", TinyGame{}.scene(1, 2, {}, {2}).scene(2, 0, {2, 3}).scene(3, 0, {}, {1, 34}).scene(34),
         "hands item 2 back after it was used"},
        // The knife may come back, but the ropes it cut may not be whole again.
        {"a changed place shown unchanged", TinyGame{}.scene(1, 5, {}, {2}).scene(2, 0, {5, 3}).scene(3, 0, {}, {1, 34}).scene(34),
         "scene 2 is shown again after item 5"},
        // Scene 2 only leads back to itself: a save there cannot win.
        {"a state that cannot win", TinyGame{}.scene(1, 0, {}, {2, 34}).scene(2, 0, {}, {2}).scene(34),
         "from scene 2 holding 0 (spent 0) the ending is out of reach"},
    };
    for (const Case& c : cases) {
        const Walked w = walkStates(c.game.g);
        bool found = false;
        for (const auto& f : w.faults)
            found = found || f.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": expected \"" << c.expected << "\" in\n" << joined(w.faults);
    }
    // The knife alone may be taken again while it is held.
    const Walked knife = walkStates(TinyGame{}.scene(1, 5, {}, {2}).scene(2, 0, {5, 34}, {1}).scene(34).g);
    EXPECT_TRUE(knife.faults.empty()) << joined(knife.faults);
}
