// The whole check of a game folder: descriptors, graph, pictures, narratives,
// sounds and the data files.
#include "Story.h"
#include "StoryFiles.h"
#include "MediaCheck.h"

#include "data/Convert.h"
#include "data/ValueList.h"
#include "game/GameFiles.h"
#include "game/Session.h"
#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/Rtf.h"

#include <QImageReader>
#include <filesystem>

namespace fs = std::filesystem;

namespace kel::story {

// Gathers everything wrong with a game folder into one list, a line per problem, and returns it
// empty when nothing was found. The scenes loaded by loadGame drive the later passes: the saved
// scene is looked up among them, and their numbers give the picture, narrative and sound paths to
// try. Errors met while reading the save slot or a narrative become lines of the list, so one bad
// file does not hide the rest; an error thrown by loadGame itself goes to the caller.
QStringList checkGame(const std::string& gameDir)
{
    const fs::path game = fsPath(gameDir);
    const Game g = loadGame(gameDir);
    QStringList out = g.problems;
    out << graphProblems(g);

    // Settings and save slot.
    const QString config = q(gamefiles::kConfig), slot = q(gamefiles::kSaveSlot);
    if (!fs::is_regular_file(gamePath(game, gamefiles::kConfig)))
        out << QStringLiteral("%1: missing; the program needs it at start").arg(config);
    // The slot is loaded only when it is there, so a missing one gives a single line and not a
    // load failure as well.
    if (!fs::is_regular_file(gamePath(game, gamefiles::kSaveSlot))) {
        out << QStringLiteral("%1: missing; the menu needs the save slot").arg(slot);
    } else {
        ValueList save;
        try {
            save.LoadFile(gamePath(game, gamefiles::kSaveSlot).string());
            const std::string sg = save.ValueOf(Session::kSavedSceneKey);
            // A slot with nothing saved holds this marker instead of a scene number, and there is
            // no scene to look up.
            if (sg != Session::kNoSavedScene) {
                int n = 0;
                // Caught here and not by the outer handler, so that text which is no number is
                // reported as naming no scene, not as a slot that does not load. It leaves n at 0,
                // which is looked up like any other number.
                try {
                    n = TextToInteger(sg);
                } catch (const kel::Error&) {
                }
                if (!g.scenes.count(n))
                    out << QStringLiteral("%1: %2 is \"%3\", which names no scene with a descriptor")
                               .arg(slot, q(Session::kSavedSceneKey), fromCp1251(sg));
            }
        } catch (const kel::Error& e) {
            out << QStringLiteral("%1: does not load: %2").arg(slot, e.message());
        }
    }

    // Pictures and narratives.
    for (const auto& [n, s] : g.scenes) {
        const fs::path pic = scenePath(game, n, 2);
        // This pass judges only pictures that exist; an absent one adds no line here.
        if (fs::exists(pic)) {
            const QString problem = jpegProblem(pic);
            if (!problem.isEmpty())
                out << QStringLiteral("%1: %2").arg(sceneFile(n, 2), problem);
        }
        const fs::path nar = scenePath(game, n, 3);
        if (fs::exists(nar)) {
            try {
                const std::string bytes = readWhole(nar);
                rtf::Document doc;
                // Bytes that do not look like RTF are never handed to the parser, so a plain-text
                // narrative passes.
                if (rtf::looksLikeRtf(bytes) && !rtf::parse(bytes, doc))
                    out << QStringLiteral("%1: looks like RTF, but the RTF reader rejects it").arg(sceneFile(n, 3));
            } catch (const kel::Error& e) {
                out << QStringLiteral("%1: %2").arg(sceneFile(n, 3), e.message());
            }
        }
    }

    // The game's own pictures an author gave: each must read, or the built-in
    // one's place stays empty.
    {
        const fs::path intro = gamePath(game, gamefiles::kIntroPicture);
        std::error_code ec;
        // Asks about the entry itself without following a link, so a link whose target is gone is
        // still examined instead of passing for a picture the author did not give.
        if (fs::exists(fs::symlink_status(intro, ec))) {
            const QString problem = jpegProblem(intro);
            if (!problem.isEmpty())
                out << QStringLiteral("%1: %2").arg(q(gamefiles::kIntroPicture), problem);
        }
        for (const char* name : {gamefiles::kSplashPicture, gamefiles::kMenuPicture, gamefiles::kFinalStrip}) {
            const fs::path file = gamePath(game, name);
            if (!fs::exists(fs::symlink_status(file, ec)))
                continue;
            QImageReader reader(q(file.string()), "png");
            // Decodes the whole picture, not just its header, so damage further into the file
            // shows too. The reader's error text is meaningful only after this read.
            if (reader.read().isNull())
                out << QStringLiteral("%1: not a PNG picture that reads: %2").arg(q(name), reader.errorString());
        }
    }

    // Sounds and music: opened as the player opens them, on a silent output.
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Made after the driver is set, because SDL reads that variable when its audio starts. The
    // setting holds for the whole process, not just this check.
    SoundTrial trial;
    auto tryOpen = [&](const fs::path& file, const QString& shown, bool midi) {
        const QString problem = trial.problem(file, midi);
        if (!problem.isEmpty())
            out << QStringLiteral("%1: %2").arg(shown, problem);
    };
    for (const auto& [n, s] : g.scenes) {
        const fs::path snd = scenePath(game, n, 4);
        // A scene may go without a sound, so absence is no problem here.
        if (fs::exists(snd))
            tryOpen(snd, sceneFile(n, 4), false);
    }
    const fs::path menuMusic = gamePath(game, gamefiles::kMenuMusicSource);
    const fs::path creditsMusic = gamePath(game, gamefiles::kCreditsMusicSource);
    const fs::path introMusic = gamePath(game, gamefiles::kIntroMusicSource);
    // Menu and credits music are tried only if present, with nothing said here when they are
    // absent; the intro music below is the one whose absence is reported.
    if (fs::exists(menuMusic))
        tryOpen(menuMusic, q(gamefiles::kMenuMusicSource), true);
    if (fs::exists(creditsMusic))
        tryOpen(creditsMusic, q(gamefiles::kCreditsMusicSource), false);
    if (fs::exists(introMusic))
        tryOpen(introMusic, q(gamefiles::kIntroMusicSource), false);
    else
        out << QStringLiteral("%1: missing; the program needs the intro music at start").arg(q(gamefiles::kIntroMusicSource));
    return out;
}

} // namespace kel::story
