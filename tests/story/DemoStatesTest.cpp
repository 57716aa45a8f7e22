// The demo as a player can walk it: every state of scene, items held and items
// spent reachable from a new game. In every one the game can still be won (a
// save made anywhere can be played to the end), no item comes back after it was
// spent, a one-time gift is never handed over a second time (only a place that
// holds more than one of a thing may offer it again: the headman's wall of
// knives, the herbalist's shelf of flasks, her corner of crosses), and a place
// changed by an item is never shown unchanged again. The shortest win leaves
// the way forward for the knife, the flask and the cross and comes back to a
// place it passed before.
#include "Story.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

using namespace kel::story;

namespace {

// The demo's places that hold more than one of what they give: the wall of
// knives (3), the shelf of glowing flasks (15), the corner of crosses (42).
const std::set<int> kDemoPlenty{3, 15, 42};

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
// Faults are named by the scene and the way in. The scenes in `plenty` hold more
// than one of their item and may offer it again while it is held.
Walked walkStates(const Game& g, const std::set<int>& plenty = {})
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
            if (used & bit(gives))
                w.faults.push_back("scene " + std::to_string(scene) + " hands item " + std::to_string(gives)
                                   + " back after it was used (" + how + ")");
            else if (!plenty.count(scene) && (held & bit(gives)))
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
    const Walked w = walkStates(loadGame(game), kDemoPlenty);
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
    // A place holding more than one of its item may offer it again while it is held...
    const TinyGame again = TinyGame{}.scene(1, 0, {}, {2}).scene(2, 5, {}, {1, 3}).scene(3, 0, {5, 34}, {1}).scene(34);
    const Walked plenty = walkStates(again.g, {2});
    EXPECT_TRUE(plenty.faults.empty()) << joined(plenty.faults);
    EXPECT_FALSE(walkStates(again.g).faults.empty()) << "a one-time gift offered again";
    // ...but not once it is spent: here the way back to it stays open after the use.
    const Walked spent = walkStates(
        TinyGame{}.scene(1, 0, {}, {2}).scene(2, 5, {}, {1, 3}).scene(3, 0, {5, 4}).scene(4, 0, {}, {1, 34}).scene(34).g,
        {2});
    bool named = false;
    for (const auto& f : spent.faults)
        named = named || f.find("hands item 5 back after it was used") != std::string::npos;
    EXPECT_TRUE(named) << joined(spent.faults);
}

// The items a way fetches by a detour: granted at a scene, after which the way
// comes back, before the item's use, to a scene it had passed before the grant.
std::set<int> detourItems(const Game& g, const std::vector<Step>& way)
{
    std::vector<int> scenes{way.front().from};
    for (const Step& s : way)
        scenes.push_back(s.to);
    std::set<int> out;
    for (size_t i = 1; i < scenes.size(); ++i) {
        const int item = g.scenes.at(scenes[i]).gives;
        if (!item || out.count(item))
            continue;
        const std::set<int> before(scenes.begin(), scenes.begin() + long(i));
        for (size_t j = i + 1; j < scenes.size() && way[j - 1].item != item; ++j)
            if (before.count(scenes[j])) {
                out.insert(item);
                break;
            }
    }
    return out;
}

TEST(DemoStates, TheShortestWinLeavesTheWayForwardForThreeItems)
{
    kel::test::ScratchDir dir;
    const std::string game = dir.path() + "/game";
    buildGame(KEL_CONTENT_DIR, game);
    const Game g = loadGame(game);
    const auto way = winningPath(g);
    ASSERT_TRUE(way.has_value());
    // The knife from the headman's wall, the flask and the cross from the
    // herbalist's, whose hut lies off the graveyard: each is fetched and the
    // way goes back to where it turned off. (That she gives the cross only to
    // one holding her flask, so that no one meets the bride, and goes on to the
    // castle, without it, the walk over every state proves: each can still win.)
    EXPECT_EQ(detourItems(g, *way), (std::set<int>{1, 2, 5}));
    // The places that may offer their item again are those detours' own.
    const auto passes = [&](int scene) {
        return std::any_of(way->begin(), way->end(), [&](const Step& s) { return s.to == scene; });
    };
    for (int scene : kDemoPlenty) {
        ASSERT_TRUE(g.scenes.count(scene)) << "scene " << scene;
        EXPECT_TRUE(passes(scene)) << "scene " << scene << " is on the way";
        EXPECT_TRUE(detourItems(g, *way).count(g.scenes.at(scene).gives)) << "scene " << scene << " is a detour's";
    }
    RecordProperty("shortest_win_moves", int(way->size()));

    // The reading of the detours: a way that turns off and comes back is one,
    // a way that only goes on is not.
    TinyGame t;
    t.scene(1, 0, {}, {2}).scene(2, 0, {}, {3, 4}).scene(3, 5, {}, {2}).scene(4, 0, {5, 34}).scene(34);
    const std::vector<Step> back{{1, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 34, 5}};
    EXPECT_EQ(detourItems(t.g, back), std::set<int>{5});
    TinyGame straight;
    straight.scene(1, 0, {}, {2}).scene(2, 5, {}, {3}).scene(3, 0, {5, 34}).scene(34);
    const std::vector<Step> on{{1, 2}, {2, 3}, {3, 34, 5}};
    EXPECT_TRUE(detourItems(straight.g, on).empty());
}
