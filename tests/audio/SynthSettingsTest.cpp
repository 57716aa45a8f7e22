// The synthesizer settings the mixer gets from the program: the library's own,
// with the soundfont's samples loaded as presets need them, and nothing else
// changed that could be heard.
// Linux only: elsewhere the program makes no settings of its own (see
// audio/SynthSettings.h), and Windows plays MIDI without FluidSynth.
#ifdef __linux__
#include "audio/SdlApi.h"
#include "audio/SynthSettings.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

// Declared by hand so the plain name is bound by the linker, as the mixer's reference is; the
// tests compare its address and its settings with those behind the table's `make`.
extern "C" void* new_fluid_settings();

namespace {

using kel::synth::SynthSettingsApi;

// SDL is loaded before the table is asked for, because the synthesizer library is looked up among
// those already loaded.
const SynthSettingsApi& api()
{
    QString error;
    EXPECT_NE(kel::sdl::load(&error), nullptr) << error.toStdString();
    const SynthSettingsApi* a = kel::synth::synthSettingsApi();
    EXPECT_NE(a, nullptr) << "the synthesizer library was not found loaded";
    return *a;
}

TEST(SynthSettings, TheMixersCallReachesTheProgramsOwnSettings)
{
    api();
    // The mixer's reference is bound through the global scope, as this lookup is.
    void* global = ::dlsym(RTLD_DEFAULT, "new_fluid_settings");
    EXPECT_EQ(global, reinterpret_cast<void*>(&new_fluid_settings));
    EXPECT_NE(global, reinterpret_cast<void*>(api().make)) << "the library's own would load every sample at once";
}

TEST(SynthSettings, SamplesLoadOnDemandAndNothingAudibleChanges)
{
    const SynthSettingsApi& a = api();
    ASSERT_NE(a.make, nullptr);
    void* ours = new_fluid_settings();
    void* plain = a.make();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(plain, nullptr);

    // Starts at neither expected value, so a getter that reports success without writing fails the
    // check below. The second read starts from the 1 left by the first and must bring it to 0.
    int dynamic = -1;
    ASSERT_EQ(a.getInt(ours, kel::synth::kDynamicSamples, &dynamic), 0);
    EXPECT_EQ(dynamic, 1);
    ASSERT_EQ(a.getInt(plain, kel::synth::kDynamicSamples, &dynamic), 0);
    EXPECT_EQ(dynamic, 0) << "the library's default changed: this change may be needed no more";

    for (const char* name : {"synth.polyphony", "synth.midi-channels", "synth.reverb.active", "synth.chorus.active",
                             "synth.audio-channels", "synth.audio-groups", "synth.effects-channels",
                             "synth.effects-groups", "synth.min-note-length", "synth.cpu-cores", "synth.lock-memory",
                             "synth.threadsafe-api", "synth.device-id"}) {
        // The two starting values differ, so a pair of getters that write nothing compares as -1
        // against -2 and fails instead of passing as equal.
        int mine = -1, theirs = -2;
        EXPECT_EQ(a.getInt(ours, name, &mine), 0) << name;
        EXPECT_EQ(a.getInt(plain, name, &theirs), 0) << name;
        EXPECT_EQ(mine, theirs) << name;
    }
    for (const char* name : {"synth.gain", "synth.sample-rate", "synth.overflow.percussion", "synth.overflow.volume"}) {
        double mine = -1, theirs = -2;
        EXPECT_EQ(a.getNum(ours, name, &mine), 0) << name;
        EXPECT_EQ(a.getNum(plain, name, &theirs), 0) << name;
        // Exact comparison suits these doubles: both sides should hold the same untouched default,
        // with no arithmetic in between.
        EXPECT_EQ(mine, theirs) << name;
    }
    a.destroy(ours);
    a.destroy(plain);
}

} // namespace

#endif // __linux__
