#include "audio/SdlBackend.h"

#include "audio/SdlApi.h"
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

// The audio library's functions; only reached once the output is open (or its
// opening under way), which loads the library first.
const sdl::Api& mix()
{
    return *sdl::loaded();
}

// Set by the mixer's thread when the music stops (at its end, or halted by us):
// the tick it stopped at, plus one so that zero means "still running".
std::atomic<std::uint64_t> g_finishedAt{0};

void SDLCALL onMusicFinished()
{
    g_finishedAt.store(mix().SDL_GetTicks64() + 1, std::memory_order_release);
}

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunk = 2048;

bool openOutput(QString& error)
{
    if (!sdl::load(&error))
        return false;
    keepAudioOutOfSignals();
    if (mix().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = QString::fromUtf8(mix().SDL_GetError());
        return false;
    }
    if (mix().Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kChunk) != 0) {
        error = QString::fromUtf8(mix().SDL_GetError());
        mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
std::FILE* openRegularFile(const std::string& path, QString& error)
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
    }
    return fp;
#else
    const QFileInfo info(QString::fromStdString(path));
    if (info.exists() && !info.isFile()) {
        error = QStringLiteral("Couldn't open %1: not a regular file").arg(info.filePath());
        return nullptr;
    }
    FILE* fp = ::_wfopen(reinterpret_cast<const wchar_t*>(info.filePath().utf16()), L"rb");
    if (!fp)
        error = QStringLiteral("Couldn't open %1: %2")
                    .arg(info.filePath(), QString::fromLocal8Bit(std::strerror(errno)));
    return fp;
#endif
}

// The file as the mixer reads it (the library is loaded), after the same checks.
SDL_RWops* openForMixer(const std::string& path, QString& error)
{
    std::FILE* fp = openRegularFile(path, error);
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

// FluidSynth takes any bytes at load time and fails only while playing, so the
// chunk layout is checked here: an "MThd" header, then at least one complete
// track. Whatever follows the last complete chunk (padding, a cut chunk) is not
// part of the tune.
struct MidiLayout {
    std::size_t used = 0;   // bytes up to the end of the last complete chunk; 0: not a MIDI file
    int tracks = 0;         // complete "MTrk" chunks among them
};

MidiLayout midiLayout(const std::vector<unsigned char>& bytes)
{
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    bool header = false;
    int tracks = 0;
    while (at + 8 <= size) {
        const unsigned char* head = bytes.data() + at;
        const std::size_t len = (std::size_t(head[4]) << 24) | (head[5] << 16) | (head[6] << 8) | head[7];
        if (!header && (std::memcmp(head, "MThd", 4) != 0 || len < 6))
            break;
        if (len > size - at - 8)
            break;
        if (!header)
            header = true;
        else if (std::memcmp(head, "MTrk", 4) == 0)
            ++tracks;
        at += 8 + len;
    }
    if (!header || tracks == 0)
        return {};
    return {at, tracks};
}

// A MIDI file's bytes, after the checks above: only the complete chunks are
// kept, and when the header counts more tracks than arrived whole it is told the
// true number, so the synthesizer never reads past the end. False with `error` set.
// Needs nothing of the audio library, so the checks run before it is loaded.
bool readMidiFile(const std::string& path, std::vector<unsigned char>& bytes, QString& error)
{
    constexpr long kLargest = 16 * 1024 * 1024;   // far beyond any tune; kept in memory
    bytes.clear();
    std::FILE* fp = openRegularFile(path, error);
    if (!fp)
        return false;
    if (std::fseek(fp, 0, SEEK_END) == 0) {
        const long size = std::ftell(fp);
        if (size > 0 && size <= kLargest && std::fseek(fp, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (std::fread(bytes.data(), 1, bytes.size(), fp) != bytes.size())
                bytes.clear();
        }
    }
    std::fclose(fp);
    const MidiLayout layout = midiLayout(bytes);
    bytes.resize(layout.used);
    if (bytes.empty()) {
        error = QStringLiteral("The file is not a valid MIDI file");
        return false;
    }
    if (((bytes[10] << 8) | bytes[11]) > layout.tracks) {
        bytes[10] = static_cast<unsigned char>(layout.tracks >> 8);
        bytes[11] = static_cast<unsigned char>(layout.tracks & 0xff);
    }
    return true;
}

// Opens the output, or SDL's silent one when no device opens, and readies the
// mixer's decoders. False with `error` set when not even the silent one opens.
bool openOutputOrSilence(QString& error)
{
    bool open = openOutput(error);
    if (!open && sdl::loaded()) {
        // No device: play into SDL's silent output, so the game runs the same.
        mix().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = openOutput(error);
        mix().SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (open) {
        mix().Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        mix().Mix_HookMusicFinished(onMusicFinished);
    }
    return open;
}

// Closes an output openOutputOrSilence() opened.
void closeOutput()
{
    mix().Mix_HookMusicFinished(nullptr);
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* loadMidi(const std::vector<unsigned char>& bytes, QString& error)
{
    mix().SDL_ClearError();
    SDL_RWops* rw = mix().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? mix().Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
    if (!music)
        error = QString::fromUtf8(mix().SDL_GetError());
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
    bool begun = false;        // may load the library and open the output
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
            mix().Mix_FreeMusic(job->music);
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
    // The likely first track: its checks need nothing of the audio library, so
    // it is ready to be taken over before the library is even loaded.
    if (!firstTrack.empty()) {
        auto job = std::make_shared<MidiLoad>();
        job->font = findSoundFont();
        if (!job->font.empty() && readMidiFile(firstTrack, job->bytes, error)) {
            std::lock_guard<std::mutex> g(l.lock);
            const bool asked = std::any_of(l.queue.begin(), l.queue.end(), [&](const auto& queued) {
                return queued->bytes == job->bytes && queued->font == job->font;
            });
            if (!asked) {
                l.early = job;
                l.queue.push_front(job);
            }
        }
    }
    {
        std::unique_lock<std::mutex> g(l.lock);
        l.changed.wait(g, [&] { return l.begun; });
    }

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
        QString loadError = l.outputError;
        Mix_Music* music = nullptr;
        if (l.outputOpen) {
            // Only this thread sets the soundfont while it runs, so a load on
            // another thread never sees the list half-replaced.
            mix().Mix_SetSoundFonts(job->font.c_str());
            music = loadMidi(job->bytes, loadError);
        }
        g.lock();
        l.busy = false;
        job->done = true;
        job->music = music;
        job->error = loadError;
        if (job->abandoned) {
            if (job->music)
                mix().Mix_FreeMusic(job->music);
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
    if (!l.running || !l.begun)
        return;   // nothing loads before the loader has begun
    l.held = false;
    l.changed.notify_all();
    l.changed.wait(g, [&] { return !l.busy && l.queue.empty(); });
}

} // namespace

void startAudioLoader(const std::string& likelyFirstTrack, LoaderStart start)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (l.running)
        return;
    l.running = true;
    l.quit = false;
    l.begun = start == LoaderStart::Now;
    l.outputReady = l.outputOpen = l.outputTaken = false;
    l.thread = std::thread(loaderMain, likelyFirstTrack);
}

void beginAudioLoad()
{
    Loader& l = loader();
    {
        std::lock_guard<std::mutex> g(l.lock);
        if (!l.running || l.begun)
            return;
        l.begun = true;
    }
    l.changed.notify_all();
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
        l.begun = true;   // what is queued is finished first, as always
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
        closeOutput();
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
        // The first back end takes the output the loader opens, when it first
        // needs it: a MIDI track's open does not, the loader makes the track.
        std::lock_guard<std::mutex> g(l.lock);
        if (l.running && !l.outputTaken) {
            l.outputTaken = true;
            m_outputPending = true;
            return;
        }
    }
    m_audioOpen = openOutputOrSilence(m_audioError);
}

bool SdlMixerBackend::takeOutput()
{
    if (!m_outputPending)
        return m_audioOpen;
    beginAudioLoad();
    Loader& l = loader();
    std::unique_lock<std::mutex> g(l.lock);
    l.changed.wait(g, [&] { return l.outputReady; });
    m_outputPending = false;
    m_audioOpen = l.outputOpen;
    m_audioError = l.outputError;
    return m_audioOpen;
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
        if (m_outputPending && !l.begun) {
            // Not opened, nor about to be: whoever stops the loader closes it.
            m_outputPending = false;
            l.outputTaken = false;
        }
    }
    // Being opened: it is closed here, once open.
    takeOutput();
    // A load still under way uses the mixer: it ends before the output closes.
    waitForLoaderIdle();
    if (m_audioOpen) {
        closeOutput();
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
        if (!takeOutput()) {
            m_midi.clear();
            error = m_audioError;
            return false;
        }
        mix().Mix_SetSoundFonts(font.c_str());
        Mix_Music* music = loadMidi(m_midi, error);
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
    mix().Mix_FreeMusic(m_music);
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
    std::uint64_t until = mix().SDL_GetTicks64();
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
        mix().Mix_HaltMusic();   // runs the finished hook before it returns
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
        mix().Mix_ResumeMusic();
    } else {
        g_finishedAt.store(0, std::memory_order_release);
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

void keepAudioOutOfSignals()
{
    // Before the library is loaded there is nothing to tell: the output's
    // opening loads it and comes here before initialising anything.
    if (const sdl::Api* api = sdl::loaded())
        api->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

std::unique_ptr<AudioBackend> makeDefaultBackend()
{
    return std::make_unique<SdlMixerBackend>();
}

} // namespace kel
