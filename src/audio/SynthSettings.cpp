#include "audio/SynthSettings.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

namespace kel::synth {

namespace {

int findSynthLibrary(dl_phdr_info* info, size_t, void* found)
{
    if (info->dlpi_name && std::strstr(info->dlpi_name, "libfluidsynth.so")) {
        *static_cast<std::string*>(found) = info->dlpi_name;
        return 1;
    }
    return 0;
}

template <class F>
void resolve(void* lib, const char* name, F& into)
{
    into = reinterpret_cast<F>(::dlsym(lib, name));
}

} // namespace

const SynthSettingsApi* synthSettingsApi()
{
    // Looked up in the library itself, never in the global scope, where the
    // program's own new_fluid_settings stands first. Kept open: the mixer
    // keeps it loaded to the end anyway.
    static const SynthSettingsApi* api = []() -> const SynthSettingsApi* {
        std::string path;
        ::dl_iterate_phdr(findSynthLibrary, &path);
        void* lib = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!lib)
            return nullptr;
        static SynthSettingsApi found;
        resolve(lib, "new_fluid_settings", found.make);
        resolve(lib, "delete_fluid_settings", found.destroy);
        resolve(lib, "fluid_settings_getint", found.getInt);
        resolve(lib, "fluid_settings_setint", found.setInt);
        resolve(lib, "fluid_settings_getnum", found.getNum);
        if (!found.make || !found.destroy || !found.getInt || !found.setInt || !found.getNum)
            return nullptr;
        return &found;
    }();
    return api;
}

} // namespace kel::synth

// Called by the mixer (on the audio loader's thread) for every MIDI track it
// loads; the library is loaded by then, as the mixer itself needs it.
extern "C" __attribute__((visibility("default"))) void* new_fluid_settings()
{
    const kel::synth::SynthSettingsApi* api = kel::synth::synthSettingsApi();
    if (!api)
        return nullptr;   // the mixer says it could not make the settings
    void* settings = api->make();
    if (settings)
        api->setInt(settings, kel::synth::kDynamicSamples, 1);
    return settings;
}

#else

namespace kel::synth {

const SynthSettingsApi* synthSettingsApi()
{
    return nullptr;
}

} // namespace kel::synth

#endif
