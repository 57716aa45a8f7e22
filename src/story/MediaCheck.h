#pragma once
// The pictures and sounds of a game folder opened as the game opens them: with
// its JPEG decoder and its audio back end, whose notes on standard error are
// kept quiet. Each finding is one line saying what the file is and why the game
// cannot use it.
#include <QString>
#include <filesystem>
#include <memory>

class QTemporaryDir;

namespace kel {
class AudioBackend;
}

namespace kel::story {

// What a file holds, told by its first bytes: "a PNG picture", "a WAV sound",
// ...; empty when they say nothing known.
QString mediaKind(const std::filesystem::path& file);

// A picture the game reads as JPEG: "" when it decodes whole, else what is
// wrong ("the JPEG picture is cut short: ...").
QString jpegProblem(const std::filesystem::path& file);

// Opens sounds as the player does, one after the other.
class SoundTrial {
public:
    SoundTrial();
    ~SoundTrial();
    // "" when the file opens as an MP3 (or, with `midi`, as the menu's MIDI).
    QString problem(const std::filesystem::path& file, bool midi);

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<AudioBackend> m_audio;
};

} // namespace kel::story
