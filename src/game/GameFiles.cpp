/*
 * Builds scene and staged-media names from a scene number, and recognises such names by their text
 * alone, without touching the disk. The int overloads turn the number into decimal text for the
 * string ones, which insert it unchecked. Both recognisers take a bare name, without its folder.
 */
#include "game/GameFiles.h"

#include <algorithm>
#include <cstdlib>

namespace kel::gamefiles {

std::string sceneFileName(const std::string& number, ScenePart part)
{
    return number + "-" + std::to_string(static_cast<int>(part)) + kSceneFileExtension;
}

std::string sceneFileName(int number, ScenePart part) { return sceneFileName(std::to_string(number), part); }

std::string scenePath(const std::string& number, ScenePart part)
{
    return std::string(kScriptsDir) + "/" + sceneFileName(number, part);
}

std::string scenePath(int number, ScenePart part) { return scenePath(std::to_string(number), part); }

bool parseSceneFileName(const std::string& name, int& number, ScenePart& part)
{
    const std::string suffix = kSceneFileExtension;
    // The shortest stem, as in "1-1", has three characters; this length test also keeps the
    // subtraction from wrapping.
    if (name.size() < suffix.size() + 3 || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const std::size_t dash = stem.find('-');
    // Exactly one character may follow the first dash: "12-3" has its dash at 2, and 2 + 2 is its
    // length. Nine digits at most keep the number within a 32-bit int.
    if (dash == std::string::npos || dash == 0 || dash > 9 || dash + 2 != stem.size())
        return false;
    if (stem[0] < '1' || stem[0] > '9')
        return false;
    for (std::size_t i = 0; i < dash; ++i)
        if (stem[i] < '0' || stem[i] > '9')
            return false;
    const char p = stem[dash + 1];
    if (p < '1' || p > '4')
        return false;
    // The outputs are written only here, so a rejected name leaves the caller's values alone.
    number = std::atoi(stem.substr(0, dash).c_str());
    part = static_cast<ScenePart>(p - '0');
    return true;
}

std::string stagedPicture(const std::string& number) { return std::string(kTempDir) + "/Picture_" + number + ".jpg"; }

std::string stagedSound(const std::string& number) { return std::string(kTempDir) + "/Sound_" + number + ".mp3"; }

bool isStagedName(const std::string& name)
{
    const std::string temp = std::string(kTempDir) + "/";
    for (const char* fixed : {kMainMusic, kCreditsMusic, kIntroMusic})
        if (temp + name == fixed)
            return true;
    // "<stem><n><suffix>", n a scene number as scene loading writes it.
    const auto numbered = [&](const std::string& stem, const std::string& suffix) {
        // Requiring at least one character between stem and suffix keeps front() below valid.
        if (name.size() <= stem.size() + suffix.size() || name.compare(0, stem.size(), stem) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            return false;
        std::string number = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
        // One minus is dropped, so "Picture_-5.jpg" passes, while "Picture_-.jpg" leaves nothing
        // and fails.
        if (number.front() == '-')
            number.erase(0, 1);
        return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return numbered("Picture_", ".jpg") || numbered("Sound_", ".mp3");
}

} // namespace kel::gamefiles
