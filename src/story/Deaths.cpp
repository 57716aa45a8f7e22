/*
 * Picks out the scenes that hold the player and words one warning line for each; the choice is
 * made in deathScenes from the loaded links, and deathWarnings adds the file path and the text.
 */
#include "Deaths.h"

#include "game/GameFiles.h"

namespace kel::story {

std::vector<int> deathScenes(const Game& g)
{
    std::vector<int> out;
    for (const auto& [n, s] : g.scenes) {
        if (n == 1 || n == kFinalScene || s.accepts)
            continue;
        // Scene 5 with no links, or with links to 0 and 5, keeps this false and is listed; one
        // link to 2 makes it true.
        bool leaves = false;
        for (const Link& l : s.links)
            leaves = leaves || (l.target != 0 && l.target != n);   // an empty target or the scene itself keeps the player
        if (!leaves)
            out.push_back(n);
    }
    return out;
}

QStringList deathWarnings(const Game& g)
{
    QStringList out;
    for (int n : deathScenes(g))
        out << QStringLiteral("%1: no action leads out of scene %2 and no item is accepted there; the game saves "
                              "in it all the same, and a save here can never be played on (give it an action back "
                              "to a safe scene)")
                   .arg(q(gamefiles::scenePath(n, gamefiles::ScenePart::Descriptor)))
                   .arg(n);
    return out;
}

} // namespace kel::story
