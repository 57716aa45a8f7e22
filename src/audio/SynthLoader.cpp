#include "audio/SynthLoader.h"

#include "audio/SdlBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#include <mmsystem.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace kel {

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

namespace synth {

namespace {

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

} // namespace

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

void closeOutput()
{
    mix().Mix_HookMusicFinished(nullptr);
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint64_t musicFinishedAt()
{
    return g_finishedAt.load(std::memory_order_acquire);
}

void clearMusicFinished()
{
    g_finishedAt.store(0, std::memory_order_release);
}

#ifdef _WIN32
namespace {

// Whether the MIDI stream the mixer's native MIDI plays on opens (the MIDI
// mapper, onto the system's synthesizer or another output). Asked only when
// there is a MIDI output at all: Wine, after a stream that failed to open,
// may crash in the next opening. winmm is reached at run time: the mixer has
// loaded it by then, and the program file needs it not.
bool midiOutputOpens()
{
    using NumDevs = UINT(WINAPI*)();
    using StreamOpen = MMRESULT(WINAPI*)(LPHMIDISTRM, LPUINT, DWORD, DWORD_PTR, DWORD_PTR, DWORD);
    using StreamClose = MMRESULT(WINAPI*)(HMIDISTRM);
    static const HMODULE winmm = ::LoadLibraryW(L"winmm.dll");
    if (!winmm)
        return false;
    const auto count = reinterpret_cast<NumDevs>(reinterpret_cast<void*>(::GetProcAddress(winmm, "midiOutGetNumDevs")));
    const auto open = reinterpret_cast<StreamOpen>(reinterpret_cast<void*>(::GetProcAddress(winmm, "midiStreamOpen")));
    const auto close = reinterpret_cast<StreamClose>(reinterpret_cast<void*>(::GetProcAddress(winmm, "midiStreamClose")));
    if (!count || !open || !close || count() == 0)
        return false;
    HMIDISTRM stream = nullptr;
    UINT device = MIDI_MAPPER;
    if (open(&stream, &device, 1, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return false;
    close(stream);
    return true;
}

} // namespace
#endif

bool midiPlayable(std::string& font, QString& error)
{
    font = findSoundFont();
#ifndef _WIN32
    if (font.empty()) {
        error = QStringLiteral("No General MIDI soundfont found for MIDI playback");
        return false;
    }
#else
    if (!midiOutputOpens()) {
        error = QStringLiteral("No MIDI output device found for MIDI playback");
        return false;
    }
#endif
    return true;
}

void useSoundFont(const std::string& font)
{
    if (!font.empty())
        mix().Mix_SetSoundFonts(font.c_str());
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
        if (midiPlayable(job->font, error) && readMidiFile(firstTrack, job->bytes, error)) {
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
            useSoundFont(job->font);
            music = loadMidi(job->bytes, loadError);
#ifdef __GLIBC__
            // Reading the soundfont leaves many thousands of small blocks of
            // its parsing freed in the middle of the heap, which glibc does not
            // give back by itself: their pages go back now (about 1.3 MB).
            ::malloc_trim(0);
#endif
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

} // namespace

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

bool claimLoaderOutput()
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (!l.running || l.outputTaken)
        return false;
    l.outputTaken = true;
    return true;
}

bool awaitLoaderOutput(QString& error)
{
    beginAudioLoad();
    Loader& l = loader();
    std::unique_lock<std::mutex> g(l.lock);
    l.changed.wait(g, [&] { return l.outputReady; });
    error = l.outputError;
    return l.outputOpen;
}

bool releaseLoaderClaims(bool outputClaimed)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (l.early) {
        abandonLocked(l.early);
        l.early.reset();
    }
    if (outputClaimed && !l.begun) {
        // Not opened, nor about to be: whoever stops the loader closes it.
        l.outputTaken = false;
        return true;
    }
    return false;
}

std::shared_ptr<MidiLoad> queueMidiLoad(const std::vector<unsigned char>& bytes, const std::string& font,
                                        SdlMixerBackend* owner, bool& done)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (!l.running)
        return nullptr;
    std::shared_ptr<MidiLoad> job;
    if (l.early && l.early->bytes == bytes && l.early->font == font)
        job = l.early;
    else if (l.early)
        abandonLocked(l.early);
    l.early.reset();
    if (!job) {
        job = std::make_shared<MidiLoad>();
        job->bytes = bytes;
        job->font = font;
        l.queue.push_back(job);
        l.changed.notify_all();
    }
    job->owner = owner;
    done = job->done;
    return job;
}

bool takeMidiLoad(MidiLoad& job, Mix_Music*& music, QString& error)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (!job.done)
        return false;
    music = job.music;
    error = job.error;
    job.music = nullptr;
    job.owner = nullptr;
    return true;
}

void abandonMidiLoad(const std::shared_ptr<MidiLoad>& job)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> g(l.lock);
    abandonLocked(job);
}

} // namespace synth

void startAudioLoader(const std::string& likelyFirstTrack, LoaderStart start)
{
    synth::Loader& l = synth::loader();
    std::lock_guard<std::mutex> g(l.lock);
    if (l.running)
        return;
    l.running = true;
    l.quit = false;
    l.begun = start == LoaderStart::Now;
    l.outputReady = l.outputOpen = l.outputTaken = false;
    l.thread = std::thread(synth::loaderMain, likelyFirstTrack);
}

void beginAudioLoad()
{
    synth::Loader& l = synth::loader();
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
    synth::Loader& l = synth::loader();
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
        synth::abandonLocked(l.early);
    l.early.reset();
    if (l.outputOpen && !l.outputTaken) {
        // Nobody took the output the loader opened: close it again.
        synth::closeOutput();
    }
    l.outputOpen = false;
}

bool audioLoaderRunning()
{
    synth::Loader& l = synth::loader();
    std::lock_guard<std::mutex> g(l.lock);
    return l.running;
}

void holdAudioLoader(bool hold)
{
    synth::Loader& l = synth::loader();
    {
        std::lock_guard<std::mutex> g(l.lock);
        l.held = hold;
    }
    l.changed.notify_all();
}

QStringList soundFontList(const QString& list, QChar separator)
{
    return list.split(separator, Qt::SkipEmptyParts);
}

std::string findSoundFont()
{
    const QString env = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!env.isEmpty()) {
        // SDL_mixer takes a list; the first entry that is a file serves.
        for (const QString& entry : soundFontList(env)) {
            if (QFileInfo(entry).isFile())
                return entry.toStdString();
        }
        return {};
    }
#ifdef _WIN32
    return {};   // no system folders of soundfonts; MIDI needs none here
#else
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
#endif
}

void keepAudioOutOfSignals()
{
    // Before the library is loaded there is nothing to tell: the output's
    // opening loads it and comes here before initialising anything.
    if (const sdl::Api* api = sdl::loaded())
        api->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

} // namespace kel
