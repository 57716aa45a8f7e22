#include "audio/SdlApi.h"

#include <QLibrary>

#include <atomic>
#include <mutex>

namespace kel::sdl {

namespace {

std::once_flag g_once;
std::atomic<const Api*> g_api{nullptr};
QString g_error;   // written once, under g_once

// The mixer's file name without its prefix and suffix, and its major version.
#ifdef _WIN32
constexpr const char* kMixer = "SDL2_mixer";
constexpr const char* kSdl = "SDL2";
constexpr int kVersion = -1;   // no version in Windows file names
#else
constexpr const char* kMixer = "SDL2_mixer-2.0";
constexpr const char* kSdl = "SDL2-2.0";
constexpr int kVersion = 0;
#endif

template <class F>
bool resolve(QLibrary& lib, const char* name, F& into, QString& missing)
{
    into = reinterpret_cast<F>(lib.resolve(name));
    if (!into && missing.isEmpty())
        missing = QString::fromLatin1(name);
    return into != nullptr;
}

void loadOnce()
{
    // Never unloaded: the output's thread and the decoders live until the end.
    static QLibrary mixer;
    static QLibrary core;
    mixer.setFileNameAndVersion(QString::fromLatin1(kMixer), kVersion);
    if (!mixer.load()) {
        g_error = QStringLiteral("The audio library could not be loaded: %1").arg(mixer.errorString());
        return;
    }
    // The mixer has loaded the core library as its own dependency; this finds it.
    core.setFileNameAndVersion(QString::fromLatin1(kSdl), kVersion);
    if (!core.load()) {
        g_error = QStringLiteral("The audio library could not be loaded: %1").arg(core.errorString());
        return;
    }
    static Api api;
    QString missing;
#define KEL_SDL_RESOLVE(f) resolve(core, #f, api.f, missing);
#define KEL_MIX_RESOLVE(f) resolve(mixer, #f, api.f, missing);
    KEL_SDL_FUNCTIONS(KEL_SDL_RESOLVE)
    KEL_MIX_FUNCTIONS(KEL_MIX_RESOLVE)
#undef KEL_SDL_RESOLVE
#undef KEL_MIX_RESOLVE
    if (!missing.isEmpty()) {
        g_error = QStringLiteral("The audio library lacks %1").arg(missing);
        return;
    }
    g_api.store(&api, std::memory_order_release);
}

} // namespace

const Api* load(QString* error)
{
    std::call_once(g_once, loadOnce);
    const Api* api = g_api.load(std::memory_order_acquire);
    if (!api && error)
        *error = g_error;
    return api;
}

const Api* loaded()
{
    return g_api.load(std::memory_order_acquire);
}

} // namespace kel::sdl
