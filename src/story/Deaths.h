#pragma once
// Scenes a player can only leave by loading. The game saves in every scene but
// the first, so a save made in such a scene replaces the one slot with a game
// that cannot go on.
#include "Story.h"

#include <QStringList>
#include <vector>

namespace kel::story {

// The scenes, other than the first (the game does not save there) and the
// ending, from which no action leads to another scene and where no item is
// accepted.
std::vector<int> deathScenes(const Game& g);

// A warning for each of them, "<file>: <what>".
QStringList deathWarnings(const Game& g);

} // namespace kel::story
