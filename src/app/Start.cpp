#include "app/Start.h"

#include "audio/Player.h"
#include "game/GameFiles.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kel {

void beginProcess()
{
#ifdef __GLIBC__
    // Each thread that allocates (the audio loader, the mixer's, the toolkit's)
    // would otherwise get a heap of its own whose freed pages stay with the
    // process: one heap keeps the game's memory a few megabytes smaller. Set
    // before any thread starts.
    ::mallopt(M_ARENA_MAX, 1);
#endif
    // The audio library and the synthesizer load on their own thread, beginning
    // with the menu music, once the first window is up.
    startAudioLoader(gamefiles::kMenuMusicSource, LoaderStart::WhenAsked);
}

} // namespace kel
