#pragma once
// The game folder's fixed file names, relative to the working directory. Every
// name a game folder holds is written here and nowhere else: the program, the
// story tool and the tests take them from this header.
#include <string>

namespace kel::gamefiles {

// The program file: the return to the menu restarts it by this name, from the
// working directory.
#ifdef _WIN32
inline constexpr const char* kProgramFile = "Kelvarra.exe";
#else
inline constexpr const char* kProgramFile = "Kelvarra";
#endif

inline constexpr const char* kConfig = "Config.ini";
inline constexpr const char* kDataDir = "Data";
inline constexpr const char* kMenuMusicSource = "Data/01_s.dat";
inline constexpr const char* kSaveSlot = "Data/02_s.dat";
inline constexpr const char* kCreditsMusicSource = "Data/03_s.dat";
inline constexpr const char* kIntroMusicSource = "Data/04_s.dat";
// What an author may give of the game around its scenes; each optional, the
// built-in one shown without it. "Data/game.ini": Windows-1251 lines "Title=",
// "Author=", "Mail=", "Web=", "Tool=", "Place=", "Year="; the texts in
// Windows-1251, a line a line; the pictures in the built-in ones' sizes, the
// shaped ones cut by the colour of their top-left pixel.
inline constexpr const char* kGameInfo = "Data/game.ini";
inline constexpr const char* kIntroText = "Data/intro.txt";
inline constexpr const char* kIntroPicture = "Data/intro.jpg";
inline constexpr const char* kHelpText = "Data/help.txt";
inline constexpr const char* kSplashPicture = "Data/splash.png";
inline constexpr const char* kMenuPicture = "Data/menu.png";
inline constexpr const char* kFinalStrip = "Data/strip.png";

inline constexpr const char* kScriptsDir = "Scripts";
inline constexpr const char* kSceneFileExtension = ".scrp";

inline constexpr const char* kTempDir = "Temp";
inline constexpr const char* kMainMusic = "Temp/MainMusic.mid";
inline constexpr const char* kCreditsMusic = "Temp/GangstersParadise.mp3";
inline constexpr const char* kIntroMusic = "Temp/Intro.mp3";

// The four files of scene n: descriptor, picture, narrative, sound.
enum class ScenePart { Descriptor = 1, Picture = 2, Narrative = 3, Sound = 4 };
// "<n>-<part>.scrp", the name inside the scripts folder.
std::string sceneFileName(const std::string& number, ScenePart part);
std::string sceneFileName(int number, ScenePart part);
// "Scripts/<n>-<part>.scrp".
std::string scenePath(const std::string& number, ScenePart part);
std::string scenePath(int number, ScenePart part);
// Reads a scene file's name: the scene number and part of "<n>-<part>.scrp"
// (n from 1 without leading zeros, up to nine digits; part 1 to 4). False for
// any other name.
bool parseSceneFileName(const std::string& name, int& number, ScenePart& part);

// The staged copies of scene n's media in the temporary folder, named so their
// type shows: "Temp/Picture_<n>.jpg", "Temp/Sound_<n>.mp3".
std::string stagedPicture(const std::string& number);
std::string stagedSound(const std::string& number);
// Whether a name inside the temporary folder is one of the names the program
// stages there: the three tracks', "Picture_<n>.jpg" or "Sound_<n>.mp3".
bool isStagedName(const std::string& name);

} // namespace kel::gamefiles

namespace kel {
using gamefiles::kProgramFile;
} // namespace kel
