#pragma once
// The five items a player can find and use: their names, shown in the
// inventory and by the story tool, and the inventory's texts.
#include <QString>

namespace kel {

inline constexpr int kItemCount = 5;

// The item's name (1 … 5); empty for any other number.
QString itemName(int k);
// The refusal shown when item k cannot be used in the current scene.
QString itemRefusal(int k);
// The inventory's hint, and its line when nothing is held.
QString itemHint();
QString noItemsText();

} // namespace kel
