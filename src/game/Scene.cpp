/*
 * Translates between a descriptor's key=value list and a Scene. Reading and writing build their
 * keys with the same helpers and constants, so a changed key reaches both directions. Item numbers
 * are matched as exact text, without numeric conversion.
 */
#include "game/Scene.h"

#include "game/Items.h"

namespace kel {

namespace {
using namespace scenekeys;
constexpr const char* kSelfKey = kSelf;
constexpr const char* kCaptionKey = kCaption;
constexpr const char* kItemKey = kItem;
constexpr const char* kUsedItemKey = kUsedItem;
constexpr const char* kUseTargetKey = kUseTarget;
constexpr const char* kTransparentKey = kTransparent;

std::string captionKey(int k) { return kCaptionKey + std::to_string(k); }
std::string targetKey(int k) { return std::to_string(k); }
} // namespace

int itemNumber(const std::string& value)
{
    // "3" gives 3, while "", "03" and "12" fail the length test and give 0. Testing a single
    // character works only while kItemCount is at most 9.
    if (value.size() == 1 && value[0] >= '1' && value[0] < '1' + kItemCount)
        return value[0] - '0';
    return 0;
}

int Scene::grantedItem() const { return itemNumber(item); }

bool Scene::accepts(int k) const { return usedItem == std::to_string(k); }

Scene readScene(const ValueList& v)
{
    Scene s;
    s.self = v.ValueOf(kSelfKey);
    // Starting at 2 leaves the key "1" to the used item's target; elements 0 and 1 of both arrays
    // stay empty.
    for (int k = kFirstAction; k <= kLastAction; ++k) {
        s.captions[k] = v.ValueOf(captionKey(k));
        s.targets[k] = v.ValueOf(targetKey(k));
    }
    s.item = v.ValueOf(kItemKey);
    s.usedItem = v.ValueOf(kUsedItemKey);
    s.useTarget = v.ValueOf(kUseTargetKey);
    s.transparentPicture = v.ValueOf(kTransparentKey) == "1";
    return s;
}

std::vector<std::string> sceneLines(const Scene& s)
{
    std::vector<std::string> lines;
    lines.push_back(std::string(kSelfKey) + "=" + s.self);
    for (int k = kFirstAction; k <= kLastAction; ++k) {
        if (s.captions[k].empty() && s.targets[k].empty())
            continue;
        lines.push_back(captionKey(k) + "=" + s.captions[k]);
        lines.push_back(targetKey(k) + "=" + s.targets[k]);
    }
    if (!s.item.empty())
        lines.push_back(std::string(kItemKey) + "=" + s.item);
    // A use target without a used item is dropped, since accepts cannot match an empty item.
    if (!s.usedItem.empty()) {
        lines.push_back(std::string(kUsedItemKey) + "=" + s.usedItem);
        lines.push_back(std::string(kUseTargetKey) + "=" + s.useTarget);
    }
    if (s.transparentPicture)
        lines.push_back(std::string(kTransparentKey) + "=1");
    return lines;
}

} // namespace kel
