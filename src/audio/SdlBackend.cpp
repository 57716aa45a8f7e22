#include "audio/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace kel {

namespace {

// Set by the mixer's thread when the music stops (at its end, or halted by us):
// the tick it stopped at, plus one so that zero means "still running".
std::atomic<std::uint64_t> g_finishedAt{0};

void SDLCALL onMusicFinished()
{
    g_finishedAt.store(SDL_GetTicks64() + 1, std::memory_order_release);
}

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunk = 2048;

bool openOutput(QString& error)
{
    keepAudioOutOfSignals();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kChunk) != 0) {
        error = QString::fromUtf8(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

QString lowerSuffix(const std::string& path)
{
    const QString p = QString::fromStdString(path);
    const qsizetype slash = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return {};
    return p.mid(dot).toLower();
}

// Opens the file for reading only when it is a regular file; a FIFO or a device
// is never read (opening it does not block either). Null with `error` set on failure.
SDL_RWops* openRegularFile(const std::string& path, QString& error)
{
#ifndef _WIN32
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = QStringLiteral("Couldn't open %1: %2")
                    .arg(QString::fromStdString(path), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = QStringLiteral("Couldn't open %1: not a regular file").arg(QString::fromStdString(path));
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* fp = ::fdopen(fd, "rb");
    if (!fp) {
        ::close(fd);
        error = QStringLiteral("Couldn't open %1").arg(QString::fromStdString(path));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(fp, SDL_TRUE);
    if (!rw) {
        std::fclose(fp);
        error = QString::fromUtf8(SDL_GetError());
    }
    return rw;
#else
    const QFileInfo info(QString::fromStdString(path));
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("Couldn't open %1: not a regular file").arg(info.filePath());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        error = QString::fromUtf8(SDL_GetError());
    return rw;
#endif
}

// FluidSynth takes any bytes at load time and fails only while playing, so the
// chunk layout is checked here: an "MThd" header, then at least one complete
// track. Whatever follows the last complete chunk (padding, a cut chunk) is not
// part of the tune. The stream is left at its beginning.
struct MidiLayout {
    Sint64 used = 0;     // bytes up to the end of the last complete chunk; 0: not a MIDI file
    int tracks = 0;      // complete "MTrk" chunks among them
};

MidiLayout midiLayout(SDL_RWops* rw)
{
    constexpr Sint64 kLargest = 16 * 1024 * 1024;   // far beyond any tune; kept in memory
    const Sint64 size = SDL_RWsize(rw);
    if (size > kLargest)
        return {};
    Uint8 head[8];
    Sint64 at = 0;
    bool header = false;
    int tracks = 0;
    while (at + 8 <= size) {
        if (SDL_RWseek(rw, at, RW_SEEK_SET) < 0 || SDL_RWread(rw, head, 1, 8) != 8)
            break;
        const Sint64 len = (Sint64(head[4]) << 24) | (head[5] << 16) | (head[6] << 8) | head[7];
        if (!header && (std::memcmp(head, "MThd", 4) != 0 || len < 6))
            break;
        if (at + 8 + len > size)
            break;
        if (!header)
            header = true;
        else if (std::memcmp(head, "MTrk", 4) == 0)
            ++tracks;
        at += 8 + len;
    }
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (!header || tracks == 0)
        return {};
    return {at, tracks};
}

// A MIDI file's bytes, after the checks above: only the complete chunks are
// kept, and when the header counts more tracks than arrived whole it is told the
// true number, so the synthesizer never reads past the end. False with `error` set.
bool readMidiFile(const std::string& path, std::vector<unsigned char>& bytes, QString& error)
{
    bytes.clear();
    SDL_RWops* rw = openRegularFile(path, error);
    if (!rw)
        return false;
    const MidiLayout layout = midiLayout(rw);
    if (layout.used > 0) {
        bytes.resize(static_cast<std::size_t>(layout.used));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size())
            bytes.clear();
        else if (((bytes[10] << 8) | bytes[11]) > layout.tracks) {
            bytes[10] = static_cast<unsigned char>(layout.tracks >> 8);
            bytes[11] = static_cast<unsigned char>(layout.tracks & 0xff);
        }
    }
    SDL_RWclose(rw);
    if (bytes.empty()) {
        error = QStringLiteral("The file is not a valid MIDI file");
        return false;
    }
    return true;
}

// Opens the output, or SDL's silent one when no device opens, and readies the
// mixer's decoders. False with `error` set when not even the silent one opens.
bool openOutputOrSilence(QString& error)
{
    bool open = openOutput(error);
    if (!open) {
        // No device: play into SDL's silent output, so the game runs the same.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = openOutput(error);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (open) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        Mix_HookMusicFinished(onMusicFinished);
    }
    return open;
}

Mix_Music* loadMidi(const std::vector<unsigned char>& bytes, QString& error)
{
    SDL_ClearError();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (!music)
        error = QString::fromUtf8(Mix_GetError());
    return music;
}

} // namespace

// One MIDI track made by the loader thread. `done`, `music`, `error` and
// `abandoned` are shared with that thread under the loader's lock; `owner` is
// touched on the owner's thread only.
struct MidiLoad {
    std::vector<unsigned char> bytes;
    std::string font;
    Mix_Music* music = nullptr;
    QString error;
    bool done = false;
    bool abandoned = false;   // nobody takes the track: whoever sees it done frees it
    SdlMixerBackend* owner = nullptr;
};

namespace {

// The loader: one thread, opened output handed to the first back end, then a
// queue of MIDI loads. Never destroyed (it may be waiting when the program ends).
struct Loader {
    std::mutex lock;
    std::condition_variable changed;
    std::thread thread;
    bool running = false;
    bool quit = false;
    bool held = false;
    bool busy = false;
    bool outputReady = false;
    bool outputOpen = false;
    bool outputTaken = false;
    QString outputError;
    std::deque<std::shared_ptr<MidiLoad>> queue;
    std::shared_ptr<MidiLoad> early;   // the likely first track, loaded before anyone asked
};

Loader& loader()
{
    static Loader* l = new Loader;
    return *l;
}

// Lets go of a load nobody will take (caller holds the lock).
void abandonLocked(const std::shared_ptr<MidiLoad>& job)
{
    job->owner = nullptr;
    if (job->done) {
        if (job->music)
            Mix_FreeMusic(job->music);
        job->music = nullptr;
    } else {
        job->abandoned = true;
    }
}

void tellOwner(const std::shared_ptr<MidiLoad>& job)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;   // the owner takes the track at its next request
    QMetaObject::invokeMethod(app, [weak = std::weak_ptr<MidiLoad>(job)] {
        if (const auto job = weak.lock(); job && job->owner)
            job->owner->takeLoad();
    }, Qt::QueuedConnection);
}

void loaderMain(std::string firstTrack)
{
    Loader& l = loader();
    QString error;
    const bool open = openOutputOrSilence(error);
    {
        std::lock_guard<std::mutex> g(l.lock);
        l.outputReady = true;
        l.outputOpen = open;
        l.outputError = error;
    }
    l.changed.notify_all();

#ifdef __linux__
    // The output's own thread is made by now and keeps its priority; the loads
    // give way to the user interface when the processor is busy.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
#endif

    if (open && !firstTrack.empty()) {
        auto job = std::make_shared<MidiLoad>();
        job->font = findSoundFont();
        if (!job->font.empty() && readMidiFile(firstTrack, job->bytes, error)) {
            std::lock_guard<std::mutex> g(l.lock);
            l.early = job;
            l.queue.push_front(job);
        }
    }

    std::unique_lock<std::mutex> g(l.lock);
    for (;;) {
        l.changed.wait(g, [&] { return l.quit || (!l.held && !l.queue.empty()); });
        if (l.queue.empty() || l.held) {
            if (l.quit)
                break;
            continue;
        }
        std::shared_ptr<MidiLoad> job = l.queue.front();
        l.queue.pop_front();
        if (job->abandoned) {
            job->done = true;
            l.changed.notify_all();
            continue;
        }
        l.busy = true;
        g.unlock();
        // Only this thread sets the soundfont while it runs, so a load on
        // another thread never sees the list half-replaced.
        Mix_SetSoundFonts(job->font.c_str());
        QString loadError;
        Mix_Music* music = loadMidi(job->bytes, loadError);
        g.lock();
        l.busy = false;
        job->done = true;
        job->music = music;
        job->error = loadError;
        if (job->abandoned) {
            if (job->music)
                Mix_FreeMusic(job->music);
            job->music = nullptr;
        } else if (job->owner) {
            tellOwner(job);
        }
        l.changed.notify_all();
    }
}

// Waits until no load is queued or under way.
void waitForLoaderIdle()
{
    Loader& l = loader();
    std::unique_lock<std::mutex> g(l.lock);
    if (!l.running)
        return;
    l.held = false;
    l.changed.notify_all();
    l.changed.wait(g, [&] { return !l.busy && l.queue.empty(); });
}

} // namespace

void startAudioLoader(const std::string& likelyFirstTrack)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (l.running)
        return;
    l.running = true;
    l.quit = false;
    l.outputReady = l.outputOpen = l.outputTaken = false;
    l.thread = std::thread(loaderMain, likelyFirstTrack);
}

void stopAudioLoader()
{
    Loader& l = loader();
    {
        std::lock_guard<std::mutex> g(l.lock);
        if (!l.running)
            return;
        l.quit = true;
        l.held = false;
    }
    l.changed.notify_all();
    l.thread.join();
    std::lock_guard<std::mutex> g(l.lock);
    l.running = false;
    if (l.early)
        abandonLocked(l.early);
    l.early.reset();
    if (l.outputOpen && !l.outputTaken) {
        // Nobody took the output the loader opened: close it again.
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    l.outputOpen = false;
}

bool audioLoaderRunning()
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    return l.running;
}

void holdAudioLoader(bool hold)
{
    Loader& l = loader();
    {
        std::lock_guard<std::mutex> g(l.lock);
        l.held = hold;
    }
    l.changed.notify_all();
}

std::string findSoundFont()
{
    if (const char* env = std::getenv("SDL_SOUNDFONTS"); env && *env) {
        // SDL_mixer takes a list; the first entry that is a file serves.
        for (const QString& entry : QString::fromLocal8Bit(env).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (QFileInfo(entry).isFile())
                return entry.toStdString();
        }
        return {};
    }
    const QString preferred = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    if (QFileInfo(preferred).isFile())
        return preferred.toStdString();
    for (const char* dir : {"/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
        const QDir d(QString::fromLatin1(dir));
        const QFileInfoList found = d.entryInfoList({QStringLiteral("*.sf2")}, QDir::Files | QDir::Readable, QDir::Name);
        if (!found.isEmpty())
            return found.first().absoluteFilePath().toStdString();
    }
    return {};
}

SdlMixerBackend::SdlMixerBackend()
{
    Loader& l = loader();
    {
        // The first back end takes the output the loader opened.
        std::unique_lock<std::mutex> g(l.lock);
        if (l.running && !l.outputTaken) {
            l.changed.wait(g, [&] { return l.outputReady; });
            l.outputTaken = true;
            m_audioOpen = l.outputOpen;
            m_audioError = l.outputError;
            return;
        }
    }
    m_audioOpen = openOutputOrSilence(m_audioError);
}

SdlMixerBackend::~SdlMixerBackend()
{
    close();
    {
        Loader& l = loader();
        std::lock_guard<std::mutex> g(l.lock);
        if (l.early) {
            abandonLocked(l.early);
            l.early.reset();
        }
    }
    // A load still under way uses the mixer: it ends before the output closes.
    waitForLoaderIdle();
    if (m_audioOpen) {
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

QString SdlMixerBackend::driverName()
{
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? QString::fromUtf8(name) : QString();
}

bool SdlMixerBackend::open(const std::string& path, QString& error)
{
    close();
    if (!m_audioOpen) {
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
        const std::string font = findSoundFont();
        if (font.empty()) {
            error = QStringLiteral("No General MIDI soundfont found for MIDI playback");
            return false;
        }
        // MIDI is kept in memory: FluidSynth cannot seek, so a rewind loads it anew.
        if (!readMidiFile(path, m_midi, error))
            return false;
        Loader& l = loader();
        std::unique_lock<std::mutex> g(l.lock);
        if (l.running) {
            // The synthesizer loads its soundfont on the loader's thread; the
            // track stands stopped at its beginning meanwhile.
            std::shared_ptr<MidiLoad> job;
            if (l.early && l.early->bytes == m_midi && l.early->font == font)
                job = l.early;
            else if (l.early)
                abandonLocked(l.early);
            l.early.reset();
            if (!job) {
                job = std::make_shared<MidiLoad>();
                job->bytes = m_midi;
                job->font = font;
                l.queue.push_back(job);
                l.changed.notify_all();
            }
            job->owner = this;
            const bool done = job->done;
            g.unlock();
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
        g.unlock();
        Mix_SetSoundFonts(font.c_str());
        Mix_Music* music = loadMidi(m_midi, error);
        if (!music) {
            m_midi.clear();
            return false;
        }
        m_music = music;
    } else {
        SDL_RWops* rw = openRegularFile(path, error);
        if (!rw)
            return false;
        SDL_ClearError();
        Mix_Music* music = Mix_LoadMUSType_RW(rw, type, SDL_TRUE);
        if (!music) {
            error = QString::fromUtf8(Mix_GetError());
            return false;
        }
        m_music = music;
    }
    const double seconds = Mix_MusicDuration(m_music);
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
    {
        Loader& l = loader();
        std::lock_guard<std::mutex> g(l.lock);
        if (!m_load->done)
            return;
        music = m_load->music;
        error = m_load->error;
        m_load->music = nullptr;
        m_load->owner = nullptr;
    }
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
    m_music = music;
    const double seconds = Mix_MusicDuration(m_music);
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
        Loader& l = loader();
        std::lock_guard<std::mutex> g(l.lock);
        abandonLocked(m_load);
        m_load.reset();
        m_midi.clear();
        m_mode = PlayerMode::NoTrack;
    }
    if (!m_music)
        return;
    halt();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_midi.clear();
    m_mode = PlayerMode::NoTrack;
    m_atEnd = false;
    m_playedMs = 0;
}

bool SdlMixerBackend::finished() const
{
    return m_started && g_finishedAt.load(std::memory_order_acquire) != 0;
}

std::int64_t SdlMixerBackend::clockMs() const
{
    if (m_mode != PlayerMode::Playing || !m_started)
        return m_playedMs;
    std::uint64_t until = SDL_GetTicks64();
    if (const std::uint64_t at = g_finishedAt.load(std::memory_order_acquire); at != 0)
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
    g_finishedAt.store(0, std::memory_order_release);
}

void SdlMixerBackend::halt()
{
    if (m_started)
        Mix_HaltMusic();   // runs the finished hook before it returns
    m_started = false;
    g_finishedAt.store(0, std::memory_order_release);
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
        Mix_ResumeMusic();
    } else {
        g_finishedAt.store(0, std::memory_order_release);
        if (Mix_PlayMusic(m_music, 1) != 0)
            return;   // not reported; the track stays stopped
        Mix_ResumeMusic();   // a pause left behind by an earlier track
        m_started = true;
    }
    m_runStart = SDL_GetTicks64();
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
        Mix_PauseMusic();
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
    Mix_PauseMusic();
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
        Mix_ResumeMusic();
        m_runStart = SDL_GetTicks64();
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
        SDL_RWops* rw = SDL_RWFromConstMem(m_midi.data(), static_cast<int>(m_midi.size()));
        if (Mix_Music* fresh = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr) {
            Mix_FreeMusic(m_music);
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
    const double seconds = Mix_GetMusicPosition(m_music);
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

void keepAudioOutOfSignals() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

std::unique_ptr<AudioBackend> makeDefaultBackend()
{
    return std::make_unique<SdlMixerBackend>();
}

} // namespace kel
