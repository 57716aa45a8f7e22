#pragma once
// Inside the audio folder only: what the SDL2_mixer back end shares with the
// synthesizer loader (the thread startAudioLoader() in Player.h starts). The
// loader owns its queue and its lock; the back end reaches them only through
// the functions below, each taking the lock itself. Also here: the audio
// output's opening and closing, the mixer's "music finished" tick, and the MIDI
// file checks, which both the loader and a back end without a loader use.
#include "audio/SdlApi.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kel {

class SdlMixerBackend;
struct MidiLoad;   // one track the loader makes; its fields are the loader's own

namespace synth {

// The audio library's functions; only reached once the output is open (or its
// opening under way), which loads the library first.
inline const sdl::Api& mix()
{
    return *sdl::loaded();
}

// --- The output

// Opens the output, or SDL's silent one when no device opens, and readies the
// mixer's decoders and its "music finished" hook. Loads the library first.
// False with `error` set when not even the silent one opens; `error` may also
// be set when the silent one did open (why the device did not).
bool openOutputOrSilence(QString& error);
// Closes an output openOutputOrSilence() opened.
void closeOutput();

// Set on the mixer's thread when the music stops (at its end, or halted): the
// tick it stopped at plus one. Zero: still running, or cleared since.
std::uint64_t musicFinishedAt();
void clearMusicFinished();

// --- MIDI files (none of these needs the audio library unless said)

// Whether MIDI can be played here, and the soundfont to play it with. Where the
// mixer synthesizes MIDI itself (FluidSynth) that takes a General MIDI
// soundfont: none found is "No General MIDI soundfont found for MIDI
// playback". On Windows the system's own synthesizer plays it through the
// mixer's native MIDI, needing no soundfont (`font` is SDL_SOUNDFONTS's, when
// it names one, else empty), and a PC without any MIDI output device gets "No
// MIDI output device found for MIDI playback" instead of a silent track.
// False with `error` set.
bool midiPlayable(std::string& font, QString& error);

// Opens the file for reading only when it is a regular file; a FIFO or a device
// is never read (opening it does not block either). Null with `error` set on failure.
std::FILE* openRegularFile(const std::string& path, QString& error);
// A MIDI file's bytes, checked: an "MThd" header and at least one complete
// track. Only the complete chunks are kept, and a header that counts more
// tracks than arrived whole is told the true number, so the synthesizer never
// reads past the end. False with `error` set.
bool readMidiFile(const std::string& path, std::vector<unsigned char>& bytes, QString& error);
// Sets the soundfont the next track is made with (the library is loaded); an
// empty one, where no soundfont is needed, leaves the mixer's own setting.
void useSoundFont(const std::string& font);
// Makes a track of such bytes with the soundfont set last (the library is
// loaded). Null with `error` set to the library's text.
Mix_Music* loadMidi(const std::vector<unsigned char>& bytes, QString& error);

// --- The loader, as a back end sees it

// The first back end made while the loader runs claims the output the loader
// opens: true then, and the back end waits for it with awaitLoaderOutput()
// when it first needs it. False: the loader does not run, or it was claimed.
bool claimLoaderOutput();
// Lets the loader begin if it waits, then waits until it has tried to open the
// output. Returns whether it opened; `error` is set to what the opening said.
bool awaitLoaderOutput(QString& error);
// A back end going away: the likely first track is let go unless taken, and
// when `outputClaimed` and the loader has not begun opening the output, the
// claim is handed back (whoever stops the loader closes it): true then.
bool releaseLoaderClaims(bool outputClaimed);
// Waits until no load is queued or under way (returns at once before the
// loader has begun, as nothing loads then). Lifts a hold.
void waitForLoaderIdle();

// Hands a checked MIDI track to the loader for `owner`: the likely first track
// when it has the very same bytes and soundfont, else a new load at the end of
// the queue (any other likely first track is let go). When the load ends the
// event loop calls owner->takeLoad(). `done` tells whether it has ended
// already. Null, and nothing done, when the loader does not run.
std::shared_ptr<MidiLoad> queueMidiLoad(const std::vector<unsigned char>& bytes, const std::string& font,
                                        SdlMixerBackend* owner, bool& done);
// Takes a finished load's outcome: the track (null when the synthesizer refused
// it, `error` then says why) now belongs to the caller, and the owner is told
// no more. False, and nothing taken, while the load is unfinished.
bool takeMidiLoad(MidiLoad& job, Mix_Music*& music, QString& error);
// Lets go of a load nobody will take: freed now if made, else once it is.
void abandonMidiLoad(const std::shared_ptr<MidiLoad>& job);

} // namespace synth
} // namespace kel
