#pragma once
// The program's one media player: at most one open track (MIDI or MP3, the
// decoder chosen from the file name's extension), played once from its
// current position to its end. Requests with no track open do nothing; only a
// failed open is reported (in the standard error box), and the caller goes on.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

namespace kel {

enum class PlayerMode { NoTrack, Stopped, Playing, Paused };

// What the player needs of an audio back end. Positions are in the back end's
// own unit and only compared with each other.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Opens the file; the track stands stopped at its beginning. On failure
    // returns false and sets `error` (empty: no text, "Unknown error code" is shown).
    virtual bool open(const std::string& path, QString& error) = 0;
    virtual void close() = 0;
    virtual void play() = 0;    // from the current position, returns at once
    virtual void stop() = 0;    // halts, keeps the position
    virtual void pause() = 0;
    virtual bool resume() = 0;  // false: refused
    virtual void rewind() = 0;  // to the beginning
    virtual PlayerMode mode() const = 0;
    virtual std::int64_t position() const = 0;
    virtual std::int64_t length() const = 0;
};

// SDL2_mixer: ".mid" through FluidSynth and a General MIDI soundfont (on
// Windows through the system's own MIDI synthesizer), ".mp3" through the MPEG
// decoder; a silent output when no audio device opens.
std::unique_ptr<AudioBackend> makeDefaultBackend();
// Whether this PC can play MIDI tracks at all: a General MIDI soundfont for the
// synthesizer, or on Windows a MIDI output. When not, `why` is set to the text
// a MIDI track's open gives.
bool midiPlayableHere(QString* why = nullptr);

// Starts the one audio loader thread: it opens the audio output and the
// mixer's decoders, then makes each MIDI track the default back end opens,
// loading the synthesizer's soundfont there instead of on the caller's thread.
// `likelyFirstTrack` (may be empty) is loaded at once: a later open of a file
// with the very same bytes takes it over. The checks that decide whether a
// track opens stay with the open. Call once, at the beginning of main.
// With LoaderStart::WhenAsked the thread loads nothing (not even the audio
// library) until beginAudioLoad() is called or a request needs the output, so
// the program's first window comes up without sharing the processor with it;
// the likely first track's checks are done at once all the same.
enum class LoaderStart { Now, WhenAsked };
void startAudioLoader(const std::string& likelyFirstTrack, LoaderStart start = LoaderStart::Now);
void beginAudioLoad();
// Tells the audio library to leave the process's signal handlers alone (it would
// otherwise turn SIGINT and SIGTERM into events nobody reads). Called before any
// of its initialisation, whichever thread that happens on; calling it again is harmless.
void keepAudioOutOfSignals();

class Player {
public:
    explicit Player(std::unique_ptr<AudioBackend> backend);
    ~Player();

    // Closes the open track and opens the one at `path` (its name is kept,
    // whether or not it opens).
    void open(const std::string& path);
    void play();
    void stop();
    void pause();        // pauses a playing track, resumes a paused one
    void resume();
    void close();
    void release();      // closes the track and frees the back end; later requests do nothing

    // The file the last open named.
    const std::string& fileName() const { return m_fileName; }
    PlayerMode mode() const;

    // Read-only facts for tests; defined by the tests alone.
    struct TestView;

private:
    std::unique_ptr<AudioBackend> m_backend;
    std::string m_fileName;
    bool m_open = false;
};

} // namespace kel
