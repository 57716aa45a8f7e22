#pragma once
// A scene as its descriptor (Scripts/<n>-1.scrp) states it. The descriptor's
// keys are read and written here only: the program and the story tool both go
// through readScene and sceneLines.
#include "data/ValueList.h"

#include <array>
#include <string>
#include <vector>

namespace kel {

// The scene whose showing ends the game (the animation and the closing label).
inline constexpr int kFinalScene = 34;
// The scene every new game starts in; the game cannot be saved there.
inline constexpr int kFirstScene = 1;
// Actions 2 to 4 lead somewhere; action 1 opens the inventory.
inline constexpr int kFirstAction = 2;
inline constexpr int kLastAction = 4;

// The descriptor's keys, for the texts that name them (the story tool's reports).
namespace scenekeys {
inline constexpr const char* kSelf = "act1";
inline constexpr const char* kCaption = "act";       // followed by the action's number 2 … 4
inline constexpr const char* kItem = "it";
inline constexpr const char* kUsedItem = "usit";
inline constexpr const char* kUseTarget = "1";       // the action's number alone is its target
inline constexpr const char* kTransparent = "transp_pc";
} // namespace scenekeys

// The values exactly as the descriptor holds them (Windows-1251 bytes); an
// absent key reads as empty text.
struct Scene {
    std::string self;                    // act1: must be the scene's own number
    std::array<std::string, 5> captions; // act2 … act4 at [2] … [4]
    std::array<std::string, 5> targets;  // 2 … 4 at [2] … [4]: the scene an action leads to
    std::string item;                    // it: the item found here, each time the scene shows
    std::string usedItem;                // usit: the item that can be used here
    std::string useTarget;               // 1: the scene a used item leads to
    bool transparentPicture = false;     // transp_pc is exactly "1"

    // The item granted on showing: 1 … 5 when `item` is exactly that one digit, else 0.
    int grantedItem() const;
    // True when `usedItem` is exactly the decimal text of k.
    bool accepts(int k) const;
};

Scene readScene(const ValueList& descriptor);
// The descriptor's lines for a scene: act1, then act<k> and <k> for each action
// that has a caption or a target, then it, then usit and 1, then transp_pc=1.
std::vector<std::string> sceneLines(const Scene& scene);

// An item number as a descriptor writes it: 1 … 5 for exactly that digit, 0 otherwise.
int itemNumber(const std::string& value);

} // namespace kel
