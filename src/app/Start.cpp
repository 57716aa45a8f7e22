#include "app/Start.h"

#include "audio/Player.h"
#include "game/GameFiles.h"

#include <QtGlobal>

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
    // The toolkit's own event loop rather than glib's: glib's is woken through
    // a system call for every event posted (a scene change posts about twenty),
    // the toolkit's once until it runs. Nothing in the game needs glib's loop.
    // Set before any thread starts; a player's own setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // No OpenGL under X: every window paints through the raster engine, so the
    // platform's GLX integration (its plugin and the libraries it opens) would
    // only be loaded and set up. A player's own setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The audio library and the synthesizer load on their own thread, beginning
    // with the menu music, once the first window is up.
    startAudioLoader(gamefiles::kMenuMusicSource, LoaderStart::WhenAsked);
}

} // namespace kel
