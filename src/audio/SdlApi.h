#pragma once
// The audio library's functions, reached through a table filled when the
// library is loaded at run time instead of with the program: SDL2_mixer brings
// the synthesizer, a dozen decoders and their libraries (about fifty in all),
// which would otherwise be loaded before main and delay the first window.
// Only the audio back end uses this; it loads the library on the thread that
// opens the audio output.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QString>

namespace kel::sdl {

#define KEL_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_ClearError)              \
    X(SDL_SetHint) X(SDL_SetHintWithPriority) X(SDL_ResetHint) X(SDL_GetTicks64)              \
    X(SDL_GetCurrentAudioDriver) X(SDL_RWFromConstMem) X(SDL_RWFromFP) X(SDL_RWFromFile)
#define KEL_MIX_FUNCTIONS(X)                                                                  \
    X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_Init) X(Mix_Quit) X(Mix_HookMusicFinished)       \
    X(Mix_LoadMUSType_RW) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_HaltMusic) X(Mix_PauseMusic) \
    X(Mix_ResumeMusic) X(Mix_SetSoundFonts) X(Mix_MusicDuration) X(Mix_GetMusicPosition)

struct Api {
#define KEL_SDL_MEMBER(f) decltype(&::f) f = nullptr;
    KEL_SDL_FUNCTIONS(KEL_SDL_MEMBER)
    KEL_MIX_FUNCTIONS(KEL_SDL_MEMBER)
#undef KEL_SDL_MEMBER
};

// Loads the library once (later calls return at once, from any thread). Null
// when it cannot be loaded or lacks a function; `error` then says why.
const Api* load(QString* error = nullptr);
// The table once load() has succeeded, else null. Never loads.
const Api* loaded();

} // namespace kel::sdl
