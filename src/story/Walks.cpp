// The player's ways through a game: what can be reached with which items, a
// shortest winning way, and the graph's faults.
#include "Story.h"
#include "StoryFiles.h"

#include <deque>
#include <set>
#include <tuple>

namespace kel::story {

namespace {

// A point in the player's progress. held and used are bit sets with bit k-1 for item k, so item 3
// is the value 4. The same scene with other items is another state, because different item uses
// may be open there.
struct State {
    int scene, held, used;
    bool operator<(const State& o) const
    {
        return std::tie(scene, held, used) < std::tie(o.scene, o.held, o.used);
    }
};

// order lists the states as the breadth-first search took them, so those fewer moves from the
// start come first. winningPath() depends on that.
struct Walk {
    std::map<State, std::pair<State, Step>> parent;   // how each state was first reached
    std::vector<State> order;
};

// Every state reachable from scene 1; entering a scene grants its item.
Walk walk(const Game& g)
{
    Walk w;
    if (!g.scenes.count(1))
        return w;
    // The item is added with "or", so entering a scene again while still holding its item changes
    // nothing, and entering after using it up grants it anew.
    auto enter = [&](int scene, int held, int used) {
        const GameScene& s = g.scenes.at(scene);
        if (s.gives)
            held |= 1 << (s.gives - 1);
        return State{scene, held, used};
    };
    std::deque<State> queue;
    const State start = enter(1, 0, 0);
    // The start is its own parent, with an empty step whose from is 0. That zero is the mark at
    // which the walk back in winningPath() stops.
    w.parent.emplace(start, std::make_pair(start, Step{}));
    queue.push_back(start);
    while (!queue.empty()) {
        const State st = queue.front();
        queue.pop_front();
        w.order.push_back(st);
        for (const Link& l : g.scenes.at(st.scene).links) {
            // Links to absent scenes are passed over, which keeps the at() calls from throwing;
            // graphProblems() reports such links itself.
            if (!g.scenes.count(l.target))
                continue;
            int held = st.held, used = st.used;
            if (l.item) {
                const int bit = 1 << (l.item - 1);
                if (!(held & bit))
                    continue;
                // The item is taken away before the target is entered. A target that grants the
                // same item therefore gives it back, while used still records the use.
                held &= ~bit;
                used |= bit;
            }
            const State next = enter(l.target, held, used);
            // A state already seen was reached in no more moves, so its first parent is kept. This
            // test also ends the search in games with loops, since scenes and item sets are finite
            // in number.
            if (w.parent.count(next))
                continue;
            w.parent.emplace(next, std::make_pair(st, Step{st.scene, l.target, l.item, l.caption}));
            queue.push_back(next);
        }
    }
    return w;
}

} // namespace

Reach reach(const Game& g)
{
    Reach r;
    std::set<int> finals;
    for (const State& st : walk(g).order) {
        // The entry is made even when nothing is held, so a scene's presence in heldAt means it is
        // reachable. The sets are merged: arriving once with item 1 and once with item 2 gives 3,
        // though both may not be held together.
        r.heldAt[st.scene] |= st.held;
        if (st.scene == kFinalScene) {
            r.finalReachable = true;
            finals.insert(st.used);
        }
    }
    r.usedAtFinal.assign(finals.begin(), finals.end());
    return r;
}

std::optional<std::vector<Step>> winningPath(const Game& g, int mustUse)
{
    const Walk w = walk(g);
    for (const State& st : w.order) {   // breadth-first order: the first hit is a shortest way
        // The used items must include mustUse but may go beyond it: mustUse 5 accepts used 7 and
        // refuses used 4. With mustUse 0 a shortest way of any kind is returned.
        if (st.scene != kFinalScene || (st.used & mustUse) != mustUse)
            continue;
        std::vector<Step> steps;
        State at = st;
        while (true) {
            const auto& [prev, step] = w.parent.at(at);
            if (!step.from)
                break;
            // The way is followed from the end back to the start, so each step goes in at the
            // front.
            steps.insert(steps.begin(), step);
            at = prev;
        }
        return steps;
    }
    return std::nullopt;
}

QStringList graphProblems(const Game& g)
{
    QStringList out;
    for (const auto& [n, s] : g.scenes)
        for (const Link& l : s.links) {
            const QString what = l.item ? QStringLiteral("the use of item %1 (%2)").arg(l.item).arg(l.caption)
                                        : QStringLiteral("action \"%1\"").arg(l.caption);
            // The text is quoted as written here, because a target that is no number is held as 0
            // and would tell the author nothing.
            if (l.target <= 0)
                out << QStringLiteral("%1: %2 leads to \"%3\", which is not a scene number")
                           .arg(sceneFile(n, 1), what, l.targetText);
            else if (!g.scenes.count(l.target))
                out << QStringLiteral("%1: %2 leads to scene %3, which has no descriptor %4")
                           .arg(sceneFile(n, 1), what).arg(l.target).arg(sceneFile(l.target, 1));
        }
    if (!g.scenes.count(1)) {
        out << QStringLiteral("%1: missing: every game starts in scene 1").arg(sceneFile(1, 1));
        // Without scene 1 the walk is empty, and going on would report every scene as unreachable.
        return out;
    }
    const Reach r = reach(g);
    for (const auto& [n, s] : g.scenes) {
        if (!r.heldAt.count(n)) {
            out << QStringLiteral("%1: scene %2 cannot be reached from scene 1").arg(sceneFile(n, 1)).arg(n);
            // Skipping here also protects the at() below, which would throw for a scene without an
            // entry.
            continue;
        }
        // For a single item the merged set is exact: its bit is set if some way arrives with the
        // item. An item the scene itself grants counts as held, since it is granted on entering.
        if (s.accepts && !(r.heldAt.at(n) & (1 << (s.accepts - 1))))
            out << QStringLiteral("%1: accepts item %2 (%3), but no scene on any way from scene 1 grants it before")
                       .arg(sceneFile(n, 1)).arg(s.accepts).arg(itemName(s.accepts));
    }
    if (!g.scenes.count(kFinalScene))
        out << QStringLiteral("%1: missing: scene %2 is the ending").arg(sceneFile(kFinalScene, 1)).arg(kFinalScene);
    else if (!r.finalReachable)
        out << QStringLiteral("%1: no way leads from scene 1 to the ending, scene %2")
                   .arg(sceneFile(kFinalScene, 1)).arg(kFinalScene);
    return out;
}

} // namespace kel::story
