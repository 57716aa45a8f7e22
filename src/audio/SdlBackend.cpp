#include "audio/SdlBackend.h"

#include "audio/SynthLoader.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstdio>

namespace kel {

using synth::mix;

namespace {

QString lowerSuffix(const std::string& path)
{
    const QString p = QString::fromStdString(path);
    const qsizetype slash = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return {};
    return p.mid(dot).toLower();
}

// The file as the mixer reads it (the library is loaded), after the same checks.
SDL_RWops* openForMixer(const std::string& path, QString& error)
{
    std::FILE* fp = synth::openRegularFile(path, error);
    if (!fp)
        return nullptr;
#ifndef _WIN32
    SDL_RWops* rw = mix().SDL_RWFromFP(fp, SDL_TRUE);
    if (!rw)
        std::fclose(fp);
#else
    // A FILE may not cross into a library built with another C runtime.
    std::fclose(fp);
    SDL_RWops* rw = mix().SDL_RWFromFile(path.c_str(), "rb");
#endif
    if (!rw)
        error = QString::fromUtf8(mix().SDL_GetError());
    return rw;
}

} // namespace

SdlMixerBackend::SdlMixerBackend()
{
    // The first back end takes the output the loader opens, when it first
    // needs it: a MIDI track's open does not, the loader makes the track.
    if (synth::claimLoaderOutput()) {
        m_outputPending = true;
        return;
    }
    m_audioOpen = synth::openOutputOrSilence(m_audioError);
}

bool SdlMixerBackend::takeOutput()
{
    if (!m_outputPending)
        return m_audioOpen;
    m_audioOpen = synth::awaitLoaderOutput(m_audioError);
    m_outputPending = false;
    return m_audioOpen;
}

SdlMixerBackend::~SdlMixerBackend()
{
    close();
    // The likely first track is let go; a claimed output that is not opened,
    // nor about to be, goes back to the loader.
    if (synth::releaseLoaderClaims(m_outputPending))
        m_outputPending = false;
    // Being opened: it is closed here, once open.
    takeOutput();
    // A load still under way uses the mixer: it ends before the output closes.
    synth::waitForLoaderIdle();
    if (m_audioOpen) {
        synth::closeOutput();
    }
}

QString SdlMixerBackend::driverName()
{
    const sdl::Api* api = sdl::loaded();
    const char* name = api ? api->SDL_GetCurrentAudioDriver() : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

bool SdlMixerBackend::open(const std::string& path, QString& error)
{
    close();
    if (!m_outputPending && !m_audioOpen) {
        error = m_audioError;
        return false;
    }
    const QString suffix = lowerSuffix(path);
    Mix_MusicType type = MUS_NONE;
    if (suffix == QLatin1String(".mid"))
        type = MUS_MID;
    else if (suffix == QLatin1String(".mp3"))
        type = MUS_MP3;
    if (type == MUS_NONE) {
        error = QStringLiteral("No device for this file type");
        return false;
    }
    if (type == MUS_MID) {
        // MIDI is kept in memory: FluidSynth cannot seek, so a rewind loads it
        // anew. A file that is no MIDI file is said so, wherever it is opened.
        if (!synth::readMidiFile(path, m_midi, error))
            return false;
        std::string font;
        if (!synth::midiPlayable(font, error)) {
            m_midi.clear();
            return false;
        }
        bool done = false;
        if (std::shared_ptr<MidiLoad> job = synth::queueMidiLoad(m_midi, font, this, done)) {
            // The synthesizer loads its soundfont on the loader's thread; the
            // track stands stopped at its beginning meanwhile.
            m_load = std::move(job);
            m_mode = PlayerMode::Stopped;
            m_started = false;
            m_atEnd = false;
            m_playedMs = 0;
            m_endMs = 0;
            m_durationMs = -1;
            if (done)
                takeLoad();
            return true;
        }
        if (!takeOutput()) {
            m_midi.clear();
            error = m_audioError;
            return false;
        }
        synth::useSoundFont(font);
        Mix_Music* music = synth::loadMidi(m_midi, error);
        if (!music) {
            m_midi.clear();
            return false;
        }
        m_music = music;
    } else {
        if (!takeOutput()) {
            error = m_audioError;
            return false;
        }
        SDL_RWops* rw = openForMixer(path, error);
        if (!rw)
            return false;
        mix().SDL_ClearError();
        Mix_Music* music = mix().Mix_LoadMUSType_RW(rw, type, SDL_TRUE);
        if (!music) {
            error = QString::fromUtf8(mix().SDL_GetError());
            return false;
        }
        m_music = music;
    }
    const double seconds = mix().Mix_MusicDuration(m_music);
    m_durationMs = seconds > 0 ? static_cast<std::int64_t>(seconds * 1000.0 + 0.5) : -1;
    m_mode = PlayerMode::Stopped;
    m_started = false;
    m_atEnd = false;
    m_playedMs = 0;
    m_endMs = 0;
    return true;
}

bool SdlMixerBackend::loading() const { return m_load != nullptr; }

void SdlMixerBackend::takeLoad()
{
    if (!m_load)
        return;
    Mix_Music* music = nullptr;
    QString error;
    if (!synth::takeMidiLoad(*m_load, music, error))
        return;
    m_load.reset();
    const PlayerMode wanted = m_mode;
    if (!music) {
        // The file passed its checks, yet the synthesizer refused it: said now,
        // and the player holds no track.
        m_midi.clear();
        m_mode = PlayerMode::NoTrack;
        showErrorBox(error.isEmpty() ? QStringLiteral("Unknown error code") : error);
        return;
    }
    takeOutput();   // open by now: the loader made the track with it
    m_music = music;
    const double seconds = mix().Mix_MusicDuration(m_music);
    m_durationMs = seconds > 0 ? static_cast<std::int64_t>(seconds * 1000.0 + 0.5) : -1;
    m_mode = PlayerMode::Stopped;
    // What was asked meanwhile, from the track's beginning.
    if (wanted == PlayerMode::Playing) {
        play();
    } else if (wanted == PlayerMode::Paused) {
        play();
        pause();
    }
}

void SdlMixerBackend::close()
{
    if (m_load) {
        synth::abandonMidiLoad(m_load);
        m_load.reset();
        m_midi.clear();
        m_mode = PlayerMode::NoTrack;
    }
    if (!m_music)
        return;
    halt();
    mix().Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_midi.clear();
    m_mode = PlayerMode::NoTrack;
    m_atEnd = false;
    m_playedMs = 0;
}

bool SdlMixerBackend::finished() const
{
    return m_started && synth::musicFinishedAt() != 0;
}

std::int64_t SdlMixerBackend::clockMs() const
{
    if (m_mode != PlayerMode::Playing || !m_started)
        return m_playedMs;
    std::uint64_t until = mix().SDL_GetTicks64();
    if (const std::uint64_t at = synth::musicFinishedAt(); at != 0)
        until = std::min(until, at - 1);
    return m_playedMs + static_cast<std::int64_t>(until > m_runStart ? until - m_runStart : 0);
}

std::int64_t SdlMixerBackend::endPosition() const
{
    return m_durationMs > 0 ? m_durationMs : std::max<std::int64_t>(clockMs(), 0);
}

void SdlMixerBackend::settle()
{
    if (!finished())
        return;
    m_endMs = endPosition();
    m_playedMs = m_endMs;
    m_started = false;
    m_atEnd = true;
    m_mode = PlayerMode::Stopped;
    synth::clearMusicFinished();
}

void SdlMixerBackend::halt()
{
    if (m_started)
        mix().Mix_HaltMusic();   // runs the finished hook before it returns
    m_started = false;
    synth::clearMusicFinished();
}

void SdlMixerBackend::play()
{
    takeLoad();
    if (m_load) {
        m_mode = PlayerMode::Playing;   // starts once loaded
        return;
    }
    settle();
    if (!m_music || m_mode == PlayerMode::Playing)
        return;
    if (m_atEnd)
        rewind();
    if (m_started) {
        mix().Mix_ResumeMusic();
    } else {
        synth::clearMusicFinished();
        if (mix().Mix_PlayMusic(m_music, 1) != 0)
            return;   // not reported; the track stays stopped
        mix().Mix_ResumeMusic();   // a pause left behind by an earlier track
        m_started = true;
    }
    m_runStart = mix().SDL_GetTicks64();
    m_mode = PlayerMode::Playing;
}

void SdlMixerBackend::stop()
{
    takeLoad();
    if (m_load) {
        m_mode = PlayerMode::Stopped;
        return;
    }
    settle();
    if (m_mode == PlayerMode::Playing) {
        mix().Mix_PauseMusic();
        m_playedMs = clockMs();
    }
    if (m_mode == PlayerMode::Playing || m_mode == PlayerMode::Paused)
        m_mode = PlayerMode::Stopped;
}

void SdlMixerBackend::pause()
{
    takeLoad();
    if (m_load) {
        if (m_mode == PlayerMode::Playing)
            m_mode = PlayerMode::Paused;
        return;
    }
    settle();
    if (m_mode != PlayerMode::Playing)
        return;
    mix().Mix_PauseMusic();
    m_playedMs = clockMs();
    m_mode = PlayerMode::Paused;
}

bool SdlMixerBackend::resume()
{
    takeLoad();
    if (m_load) {
        if (m_mode == PlayerMode::Paused)
            m_mode = PlayerMode::Playing;
        return true;
    }
    settle();
    if (m_mode == PlayerMode::Paused) {
        mix().Mix_ResumeMusic();
        m_runStart = mix().SDL_GetTicks64();
        m_mode = PlayerMode::Playing;
    }
    // Accepted in every mode: a track that is not paused stays as it is.
    return true;
}

void SdlMixerBackend::rewind()
{
    takeLoad();
    if (m_load) {
        m_mode = PlayerMode::Stopped;
        return;
    }
    settle();
    if (!m_music)
        return;
    const bool reload = m_started && !m_midi.empty();
    halt();
    if (reload) {
        SDL_RWops* rw = mix().SDL_RWFromConstMem(m_midi.data(), static_cast<int>(m_midi.size()));
        if (Mix_Music* fresh = rw ? mix().Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr) {
            mix().Mix_FreeMusic(m_music);
            m_music = fresh;
        }
    }
    m_atEnd = false;
    m_playedMs = 0;
    m_endMs = 0;
    m_mode = PlayerMode::Stopped;
}

PlayerMode SdlMixerBackend::mode() const
{
    if (m_load)
        return m_mode;
    if (!m_music)
        return PlayerMode::NoTrack;
    if (finished())
        return PlayerMode::Stopped;
    return m_mode;
}

std::int64_t SdlMixerBackend::position() const
{
    if (!m_music)
        return 0;
    if (m_atEnd)
        return m_endMs;
    if (finished())
        return endPosition();
    if (!m_started)
        return m_playedMs;
    std::int64_t pos = -1;
    const double seconds = mix().Mix_GetMusicPosition(m_music);
    if (seconds >= 0)
        pos = static_cast<std::int64_t>(seconds * 1000.0 + 0.5);
    else
        pos = clockMs();
    // Only a track that has played to its end stands at its length.
    if (m_durationMs > 0)
        pos = std::min(pos, m_durationMs - 1);
    return pos;
}

std::int64_t SdlMixerBackend::length() const
{
    if (m_load)
        return INT64_MAX;   // not known before the track is loaded
    if (!m_music)
        return 0;
    if (m_durationMs > 0)
        return m_durationMs;
    if (m_atEnd || finished())
        return position();
    return INT64_MAX;
}

std::unique_ptr<AudioBackend> makeDefaultBackend()
{
    return std::make_unique<SdlMixerBackend>();
}

bool midiPlayableHere(QString* why)
{
    std::string font;
    QString error;
    const bool playable = synth::midiPlayable(font, error);
    if (!playable && why)
        *why = error;
    return playable;
}

} // namespace kel
