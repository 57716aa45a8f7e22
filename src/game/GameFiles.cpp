/*
 * Builds the relative paths of scene files and staged media, and reads a scene file's name back
 * into its number and part. The builders put the number in unchecked; the parser accepts only
 * names that sceneFileName would make from the same number and part.
 */
#include "game/GameFiles.h"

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
    // Three more characters are the least a stem can have, as in "1-1"; the size test also keeps
    // the subtraction from wrapping.
    if (name.size() < suffix.size() + 3 || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const std::size_t dash = stem.find('-');
    // Nine digits fit an int, so atoi below cannot overflow. Exactly one character may follow the
    // dash: "12-3" has dash 2 and size 4.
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
    // The outputs are set only after every check, so a false return leaves them untouched.
    number = std::atoi(stem.substr(0, dash).c_str());
    part = static_cast<ScenePart>(p - '0');
    return true;
}

std::string stagedPicture(const std::string& number) { return std::string(kTempDir) + "/Picture_" + number + ".jpg"; }

std::string stagedSound(const std::string& number) { return std::string(kTempDir) + "/Sound_" + number + ".mp3"; }

} // namespace kel::gamefiles
