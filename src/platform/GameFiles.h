#pragma once
// The game folder's fixed file names, relative to the working directory.
namespace kel::gamefiles {

// The program file: the return to the menu restarts it by this name.
#ifdef _WIN32
inline constexpr const char* kProgramFile = "Kelvarra.exe";
#else
inline constexpr const char* kProgramFile = "Kelvarra";
#endif

inline constexpr const char* kConfig = "Config.ini";
inline constexpr const char* kMenuMusicSource = "Data/01_s.dat";
inline constexpr const char* kSaveSlot = "Data/02_s.dat";
inline constexpr const char* kCreditsMusicSource = "Data/03_s.dat";
inline constexpr const char* kIntroMusicSource = "Data/04_s.dat";

inline constexpr const char* kTempDir = "Temp";
inline constexpr const char* kMainMusic = "Temp/MainMusic.mid";
inline constexpr const char* kCreditsMusic = "Temp/GangstersParadise.mp3";
inline constexpr const char* kIntroMusic = "Temp/Intro.mp3";

} // namespace kel::gamefiles
