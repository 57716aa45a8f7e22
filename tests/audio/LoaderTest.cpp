// MIDI tracks made by the loader thread: requests that come before the
// synthesizer is ready take effect as if it had been ready at once. The loader
// is held back while the requests are made, so they always come first.
#include "CoreViews.h"
#include "TestSupport.h"

#include "audio/Player.h"
#include "audio/SdlBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

using kel::PlayerMode;

namespace {

// The path starts at KEL_SOURCE_DIR, not at the working directory: dataFile("tune.mid") gives that
// folder followed by /tests/audio/data/tune.mid.
std::string dataFile(const char* name)
{
    return std::string(KEL_SOURCE_DIR) + "/tests/audio/data/" + name;
}

// The cast gives null when the player's back end is not the SDL one. letLoad() allows for that;
// the tests that call loading() on the result directly count on the default back end being this
// type.
kel::SdlMixerBackend* sdl(const kel::Player& p)
{
    return dynamic_cast<kel::SdlMixerBackend*>(playerView(p).backend());
}

// Lets the loader go and runs the event loop until the track is taken over.
void letLoad(const kel::Player& p)
{
    // The hold has to go first: a loader still held could not finish, and the loop below would run
    // out its 20 seconds.
    kel::holdAudioLoader(false);
    QElapsedTimer t;
    t.start();
    // The time limit turns a load that never ends into a failed check instead of a hung test run.
    // The back end is asked for afresh on every turn, so no pointer is kept across the event
    // handling.
    while (sdl(p) && sdl(p)->loading() && t.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // One more pass handles events posted after the last turn of the loop, or all of them when
    // loading() was already false and the loop never ran.
    QCoreApplication::processEvents();
    // A failed ASSERT leaves only this helper, so the calling test still runs its own checks
    // afterwards.
    ASSERT_TRUE(!sdl(p) || !sdl(p)->loading()) << "the loader never finished";
}

class HeldLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        kel::test::resetRecorders();
        // SDL reads this variable when its audio starts, so it must be set before a loader or a
        // player can open the output. The dummy driver lets music run without a sound device.
        qputenv("SDL_AUDIODRIVER", "dummy");
        kel::startAudioLoader({});
        kel::holdAudioLoader(true);
    }
    void TearDown() override
    {
        // A test that skipped or failed early never reached letLoad(), so the hold may still be on
        // here; it is lifted before the loader is told to stop. The test's player is a local of
        // its body and is gone by now.
        kel::holdAudioLoader(false);
        kel::stopAudioLoader();
        EXPECT_FALSE(kel::audioLoaderRunning());
    }
};

// What SDL_mixer must report once the load has ended. PausedMidi is a case of its own because
// Mix_PlayingMusic() also gives 1 for paused music and so cannot tell the two apart.
enum class Sound { Silent, Midi, Mp3, PausedMidi };

struct Order {
    const char* name;
    // Carried out in this order while the loader is held. A file is named as in tests/audio/data,
    // since the test passes it through dataFile().
    std::vector<std::string> requests;   // Open <file>, Play, Stop, Pause, Resume, Close
    PlayerMode meanwhile;                // the player's mode before the load ends
    PlayerMode after;                    // and once it has ended
    Sound heard;
};

class LoaderOrders : public HeldLoader, public ::testing::WithParamInterface<Order> {};

TEST_P(LoaderOrders, RequestsBeforeTheSynthesizerIsReadyActAsIfItWere)
{
    const Order& o = GetParam();
    // The check comes before any request, because an error box from a MIDI open would break both
    // the mode checks and the empty box list expected at the end.
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output on this PC: every MIDI open gives its box";
    kel::Player player(kel::makeDefaultBackend());
    for (const std::string& r : o.requests) {
        if (r.starts_with("Open ")) {
            // "Open " is five characters long, so "Open tune.mid" leaves "tune.mid".
            player.open(dataFile(r.substr(5).c_str()));
        } else if (r == "Play") {
            player.play();
        } else if (r == "Stop") {
            player.stop();
        } else if (r == "Pause") {
            player.pause();
        } else if (r == "Resume") {
            player.resume();
        } else if (r == "Close") {
            player.close();
        } else {
            // A mistyped request ends the test as failed; passing over it would let the row test a
            // shorter sequence than it shows.
            FAIL() << "unknown request " << r;
        }
    }
    EXPECT_EQ(player.mode(), o.meanwhile);
    // The comparison and the && bind before the ?:, so 1 is expected only for an MP3 that should
    // be playing. PlayStartsOnceLoaded is Playing with Midi and gives 0;
    // AnotherTrackOpenedReplacesIt is Playing with Mp3 and gives 1 although the loader is still
    // held.
    EXPECT_EQ(Mix_PlayingMusic(), o.meanwhile == PlayerMode::Playing && o.heard == Sound::Mp3 ? 1 : 0)
        << "nothing of a MIDI track sounds before it is loaded";

    letLoad(player);
    // Gives a playing track time to move its position off zero, and a track that wrongly starts
    // late time to show up in the silent cases.
    QThread::msleep(150);
    EXPECT_EQ(player.mode(), o.after);
    switch (o.heard) {
    case Sound::Silent:
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        break;
    case Sound::Midi:
    case Sound::Mp3:
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_PausedMusic(), 0);
        // With a null argument SDL_mixer tells the type of the music now playing. In the MP3 row
        // this shows that the MIDI load ending late did not take the output back.
        EXPECT_EQ(Mix_GetMusicType(nullptr), o.heard == Sound::Midi ? MUS_MID : MUS_MP3);
        EXPECT_GT(playerView(player).backend()->position(), 0);
        break;
    case Sound::PausedMidi:
        EXPECT_EQ(Mix_PausedMusic(), 1);
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
        EXPECT_LT(playerView(player).backend()->position(), 20);   // paused at its beginning
        break;
    }
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty()) << kel::test::errorBoxes().join('|').toStdString();
}

// The lambda at the end makes each row's name part of its test's name, so names must differ and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Requests, LoaderOrders, ::testing::Values(
    Order{"OpenOnly", {"Open tune.mid"}, PlayerMode::Stopped, PlayerMode::Stopped, Sound::Silent},
    Order{"PlayStartsOnceLoaded", {"Open tune.mid", "Play"}, PlayerMode::Playing, PlayerMode::Playing, Sound::Midi},
    Order{"StoppedNeverStartsLate", {"Open tune.mid", "Play", "Stop"}, PlayerMode::Stopped, PlayerMode::Stopped,
          Sound::Silent},
    Order{"ClosedNeverStartsLate", {"Open tune.mid", "Play", "Close"}, PlayerMode::NoTrack, PlayerMode::NoTrack,
          Sound::Silent},
    Order{"StoppedThenPlayedAgain", {"Open tune.mid", "Play", "Stop", "Play"}, PlayerMode::Playing,
          PlayerMode::Playing, Sound::Midi},
    Order{"PausedStaysPausedAtTheBeginning", {"Open tune.mid", "Play", "Pause"}, PlayerMode::Paused,
          PlayerMode::Paused, Sound::PausedMidi},
    Order{"PausedAndResumed", {"Open tune.mid", "Play", "Pause", "Resume"}, PlayerMode::Playing,
          PlayerMode::Playing, Sound::Midi},
    Order{"PauseOfAStoppedTrackDoesNothing", {"Open tune.mid", "Pause"}, PlayerMode::Stopped, PlayerMode::Stopped,
          Sound::Silent},
    Order{"AnotherTrackOpenedReplacesIt", {"Open tune.mid", "Play", "Open sweep.mp3", "Play"}, PlayerMode::Playing,
          PlayerMode::Playing, Sound::Mp3},
    Order{"AnotherTrackOpenedButNotPlayed", {"Open tune.mid", "Play", "Open sweep.mp3"}, PlayerMode::Stopped,
          PlayerMode::Stopped, Sound::Silent},
    Order{"TheSameTrackOpenedAgain", {"Open tune.mid", "Play", "Open tune.mid", "Play"}, PlayerMode::Playing,
          PlayerMode::Playing, Sound::Midi}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

TEST_F(HeldLoader, ReleaseBeforeTheLoadEndsWaitsForItAndClosesTheOutput)
{
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output on this PC: every MIDI open gives its box";
    kel::Player player(kel::makeDefaultBackend());
    player.open(dataFile("tune.mid"));
    player.play();
    // Proves that the release below really comes in the middle of a load; without it the test
    // could pass on a track already taken over.
    ASSERT_TRUE(sdl(player)->loading());
    player.release();   // lets the held load finish, frees it, closes the device
    EXPECT_TRUE(playerView(player).released());
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    QCoreApplication::processEvents();   // the loader's word arrives for nobody
    // Asked again after the events have run: a late notice must not open the output a second time.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty());
}

TEST_F(HeldLoader, FailedChecksGiveTheirBoxAtTheOpenWithoutALoad)
{
    kel::test::ScratchDir dir;
    // The file has the four letters that begin a MIDI header and nothing after them.
    dir.write("header.mid", "MThd");
    kel::Player player(kel::makeDefaultBackend());
    player.open("header.mid");
    // Comparing the whole list also proves that there was exactly one box.
    ASSERT_EQ(kel::test::errorBoxes(), QStringList{QStringLiteral("The file is not a valid MIDI file.")});
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
    EXPECT_FALSE(sdl(player)->loading());
    // A refused open leaves no track behind, so Play has nothing to start and the mode stays as it
    // was.
    player.play();
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
}

TEST_F(HeldLoader, TheOutputItOpensLeavesTheSignalsToTheProgram)
{
    kel::Player player(kel::makeDefaultBackend());
    player.open(dataFile("sweep.mp3"));   // an MP3 track needs the output at once
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32(SDL_INIT_AUDIO));
    // Without this hint SDL puts its own handlers on SIGINT and SIGTERM and turns them into quit
    // events; the loop below checks that both still have their default action.
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE));
    for (int sig : {SIGINT, SIGTERM}) {
#ifndef _WIN32
        struct sigaction now {};
        // A null new action only reads the present one and changes nothing.
        ASSERT_EQ(::sigaction(sig, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << sig;
#else
        const auto now = std::signal(sig, SIG_DFL);   // the one way to read it there
        // The call above has replaced the handler in order to read it, so the old one is put back
        // before the check.
        std::signal(sig, now);
        EXPECT_EQ(now, SIG_DFL) << "signal " << sig;
#endif
    }
}

TEST(EarlyLoad, TheLikelyFirstTrackServesAnOpenOfTheSameBytes)
{
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output on this PC: every MIDI open gives its box";
    kel::test::resetRecorders();
    qputenv("SDL_AUDIODRIVER", "dummy");
    kel::test::ScratchDir dir;
    dir.write("first.mid", kel::test::readFile(dataFile("tune.mid")));   // a copy, as the splash opens it
    // The loader gets tune.mid and the player opens first.mid, so the two share their bytes but
    // not their path. Nothing is held here: the early load may be waiting, running or done when
    // the open comes, and letLoad() copes with each.
    kel::startAudioLoader(dataFile("tune.mid"));
    {
        kel::Player player(kel::makeDefaultBackend());
        player.open("first.mid");   // a copy, as the splash opens it
        player.play();
        letLoad(player);
        QThread::msleep(100);
        EXPECT_EQ(player.mode(), PlayerMode::Playing);
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
        // A different track afterwards is loaded on its own.
        player.open(dataFile("sweep.mp3"));
        // The MP3 has replaced the first track by now, so this open needs a MIDI load again, and
        // the type check below shows that it took over from the MP3.
        player.open("first.mid");
        player.play();
        letLoad(player);
        QThread::msleep(100);
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
        EXPECT_EQ(player.mode(), PlayerMode::Playing);
    }
    kel::stopAudioLoader();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty());
}

// The program's start: the loader waits until the first window is up. Until
// then nothing of the audio library is touched, yet the menu music's open and
// play are taken; an MP3 track, which needs the output at once, does not wait.
TEST(WaitingLoader, NothingLoadsUntilAskedAndTheRequestsMadeMeanwhileHold)
{
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output on this PC: every MIDI open gives its box";
    kel::test::resetRecorders();
    qputenv("SDL_AUDIODRIVER", "dummy");
    kel::test::ScratchDir dir;
    dir.write("first.mid", kel::test::readFile(dataFile("tune.mid")));   // a copy, as the splash opens it
    dir.write("header.mid", "MThd");
    // With WhenAsked the loader thread waits for beginAudioLoad(), even though it has been given a
    // track.
    kel::startAudioLoader(dataFile("tune.mid"), kel::LoaderStart::WhenAsked);
    {
        kel::Player player(kel::makeDefaultBackend());
        player.open("header.mid");   // the checks still answer at the open
        EXPECT_EQ(kel::test::errorBoxes(), QStringList{QStringLiteral("The file is not a valid MIDI file.")});
        player.open("first.mid");
        player.play();
        // Gives a loader that wrongly began by itself time to open the output, which the next
        // check would then see.
        QThread::msleep(150);
        QCoreApplication::processEvents();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the output opened before it was asked for";
        // loading() already holds for a request that is only waiting, and the mode is Playing
        // before anything can sound.
        EXPECT_TRUE(sdl(player)->loading());
        EXPECT_EQ(player.mode(), PlayerMode::Playing);

        // letLoad() only lifts a hold, and none was set here; this call is what sets the waiting
        // loader going.
        kel::beginAudioLoad();
        letLoad(player);
        QThread::msleep(100);
        EXPECT_EQ(player.mode(), PlayerMode::Playing);
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
    }
    // The player went out of scope just above while the loader has not yet been stopped, so the
    // closing is the player's doing.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the player's release closes the output";
    kel::stopAudioLoader();
    // The one box is the refused header.mid; the good track added none.
    EXPECT_EQ(kel::test::errorBoxes().size(), 1);
}

TEST(WaitingLoader, AnMp3TrackOpensTheOutputWithoutWaitingToBeAsked)
{
    kel::test::resetRecorders();
    qputenv("SDL_AUDIODRIVER", "dummy");
    kel::startAudioLoader({}, kel::LoaderStart::WhenAsked);
    {
        kel::Player player(kel::makeDefaultBackend());
        player.open(dataFile("sweep.mp3"));
        player.play();
        // Checked straight after play(), with no beginAudioLoad() and no turn of the event loop.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32(SDL_INIT_AUDIO));
        EXPECT_EQ(player.mode(), PlayerMode::Playing);
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MP3);
    }
    kel::stopAudioLoader();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty());
}

TEST(WaitingLoader, StoppedBeforeItWasAskedLeavesNothingOpen)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    kel::startAudioLoader(dataFile("tune.mid"), kel::LoaderStart::WhenAsked);
    {
        kel::Player player(kel::makeDefaultBackend());
    }
    // The loader was never asked to begin, so the stop has to end a thread that is still waiting.
    kel::stopAudioLoader();
    EXPECT_FALSE(kel::audioLoaderRunning());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(EarlyLoad, AnOutputNobodyTookIsClosedWhenTheLoaderStops)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    kel::startAudioLoader(dataFile("tune.mid"));
    // The stop may catch the early load at any stage. No player exists to close the output, so
    // this call must leave it closed.
    kel::stopAudioLoader();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The next back end opens the output itself.
    kel::Player player(kel::makeDefaultBackend());
    // With no loader running, making the back end is enough to open the output, before any track
    // is opened.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32(SDL_INIT_AUDIO));
}

} // namespace
