#pragma once
// What the benchmarks that run the staged game share: a field of a process's
// status, and the staged game with the minimal window to measure it against.
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kel::bench {

// A field of /proc/<pid>/status in kB ("VmHWM", "VmRSS"); -1 when absent.
// `pid` "self" reads this process's.
inline long statusKb(const std::string& pid, const char* field)
{
    std::ifstream in("/proc/" + pid + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// The staged demo game and the minimal Qt window program of the build, or a
// message on stderr and false when either is missing.
inline bool findStagedGame(std::filesystem::path& game, QString& minimalWindow)
{
    game = std::filesystem::path(KEL_BINARY_DIR) / "game";
    minimalWindow =
        QString::fromStdString((std::filesystem::path(KEL_BINARY_DIR) / "bench" / "bench_minimal_window").string());
    if (!std::filesystem::exists(game / "Kelvarra")) {
        std::fprintf(stderr, "no staged game in %s: build the stage_game target first\n", game.c_str());
        return false;
    }
    if (!std::filesystem::exists(minimalWindow.toStdString())) {
        std::fprintf(stderr, "no %s: build the bench_minimal_window target first\n", qPrintable(minimalWindow));
        return false;
    }
    return true;
}

// A private copy of the game folder, "<temp>/<name>-<pid>": the program makes
// Temp/ there and may write its settings.
inline std::filesystem::path privateCopy(const std::filesystem::path& game, const char* name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(game, dir, std::filesystem::copy_options::recursive);
    return dir;
}

// The median of the figures; -1 for none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace kel::bench
