#pragma once
// The synthesizer's settings as the mixer gets them. The mixer makes a new
// FluidSynth settings object for every MIDI track it loads, through
// new_fluid_settings(); the program defines that function itself (exported
// from the program file, so the mixer's call reaches it) and hands on the
// library's own settings with one change: the soundfont's samples load when a
// preset first needs them, not all at once. What is played is the same, sample
// for sample; the process keeps about 4 MB less of the General MIDI soundfont.
// Nothing of this exists where the mixer reaches the synthesizer otherwise
// (another system, a mixer that opens FluidSynth itself): the library's
// defaults hold there.

namespace kel::synth {

// The settings functions of the FluidSynth the process has loaded (null while
// none is loaded). The settings object is opaque here.
struct SynthSettingsApi {
    void* (*make)();                                  // the library's own new_fluid_settings
    void (*destroy)(void*);
    int (*getInt)(void*, const char*, int*);          // 0 (FLUID_OK) when read
    int (*setInt)(void*, const char*, int);
    int (*getNum)(void*, const char*, double*);
};
const SynthSettingsApi* synthSettingsApi();

// The one setting changed from the library's defaults, and its value.
constexpr const char* kDynamicSamples = "synth.dynamic-sample-loading";

} // namespace kel::synth
