#pragma once
// The SDL2_mixer back end of the media player. Kept apart from Player.h so the
// player's callers never see SDL.
#include "audio/Player.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;

namespace kel {

struct MidiLoad;

// The synthesizer loader (see startAudioLoader() in Player.h). Waits for the
// loads it has in hand and ends its thread; later MIDI tracks load on the
// caller's thread again.
void stopAudioLoader();
bool audioLoaderRunning();
// Holds the loader's queued loads back until released, so that requests can be
// made while a load is known to be unfinished.
void holdAudioLoader(bool hold);

// The General MIDI soundfont MIDI tracks are synthesised with: SDL_SOUNDFONTS
// when set (a list, as the mixer takes it: its first entry that is a file, and
// none when none is), else the first "*.sf2" found in the usual Debian folders,
// TimGM6mb first (not on Windows, which has no such folders and plays MIDI
// without a soundfont). Empty: none.
std::string findSoundFont();
// The entries of a soundfont path list, empty ones left out. The separator is
// the system's: ";" on Windows, where ":" follows a drive letter, ":" elsewhere.
#ifdef _WIN32
inline constexpr char kSoundFontListSeparator = ';';
#else
inline constexpr char kSoundFontListSeparator = ':';
#endif
QStringList soundFontList(const QString& list, QChar separator = QLatin1Char(kSoundFontListSeparator));

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the audio output (SDL_AUDIODRIVER is honoured). When no device can
    // be opened the silent "dummy" output is used instead, without a word.
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool open(const std::string& path, QString& error) override;
    void close() override;
    void play() override;
    void stop() override;
    void pause() override;
    bool resume() override;
    void rewind() override;
    PlayerMode mode() const override;
    // Milliseconds into the track. MP3 reports the decoder's position and its
    // duration; MIDI counts the milliseconds played, and its length equals the
    // position exactly when the track has played to its end.
    std::int64_t position() const override;
    std::int64_t length() const override;

    // The SDL audio driver in use ("dummy" after the silent fall-back), empty
    // when not even that could be opened.
    static QString driverName();

    // A MIDI track handed to the loader thread and not yet taken over. Play,
    // Stop, Pause, Resume, Close and a new Open made meanwhile take effect as
    // if it had been loaded at once: a started track starts once loaded, a
    // stopped or closed one never does.
    bool loading() const;
    // Takes over a finished load; the event loop calls it when the loader is done.
    void takeLoad();

private:
    bool finished() const;         // the current run reached the end of the track
    void settle();                 // turns a finished run into "stopped at the end"
    void halt();                   // stops the mixer's run without a trace
    std::int64_t clockMs() const;  // milliseconds played by the clock
    std::int64_t endPosition() const;

    // The output the loader opens, taken at the first need; waits for it.
    bool takeOutput();

    bool m_outputPending = false;   // the loader's output, not taken yet
    bool m_audioOpen = false;
    QString m_audioError;
    _Mix_Music* m_music = nullptr;
    PlayerMode m_mode = PlayerMode::NoTrack;
    bool m_started = false;   // the mixer runs this track (possibly halted by a pause)
    bool m_atEnd = false;     // stopped after playing to its end
    std::int64_t m_durationMs = -1;
    std::int64_t m_playedMs = 0;    // clock: played before the current run
    std::uint64_t m_runStart = 0;   // clock: tick the current run began
    std::int64_t m_endMs = 0;       // position once played to the end
    std::vector<unsigned char> m_midi;  // a MIDI track's bytes, for a rewind
    std::shared_ptr<MidiLoad> m_load;   // the track, while the loader makes it
};

} // namespace kel
