// The player's rules over a scripted back end: which back-end calls each request
// makes, in which state it leaves the player, and what a failed open reports.
#include "CoreViews.h"
#include "TestSupport.h"

#include "audio/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kel::PlayerMode;

namespace {

// What the scripted back end does and what it was asked, shared with the test
// because the player owns the back end.
struct Script {
    bool openOk = true;
    QString openError;
    bool refuseResume = false;
    // The mode the back end reports. Commands change it, and the test also writes it directly to
    // reach Playing or Paused without logging a call.
    PlayerMode mode = PlayerMode::NoTrack;
    std::int64_t pos = 0;
    // A position equal to this length counts as the end of the track. Rows that start at 40 of 100
    // are in the middle.
    std::int64_t len = 100;
    // One entry per command in call order, with "open" followed by its path and "~" for the
    // destructor.
    std::vector<std::string> calls;
};

// Each command logs itself and then updates the script, while the mode, position and length
// queries leave no entry. The player may therefore query as often as it likes without disturbing
// the expected call lists.
class ScriptedBackend : public kel::AudioBackend {
public:
    explicit ScriptedBackend(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    // The log stays readable after this runs because the test holds its own reference to the
    // script. That is how a row can prove that the back end was freed, and that it was closed
    // before.
    ~ScriptedBackend() override { m_s->calls.push_back("~"); }

    bool open(const std::string& path, QString& error) override
    {
        // Logged before the outcome is decided, so a refused open shows up in the list as well.
        m_s->calls.push_back("open " + path);
        if (!m_s->openOk) {
            error = m_s->openError;
            return false;
        }
        m_s->mode = PlayerMode::Stopped;
        m_s->pos = 0;
        return true;
    }
    void close() override { m_s->calls.push_back("close"); m_s->mode = PlayerMode::NoTrack; }
    void play() override { m_s->calls.push_back("play"); m_s->mode = PlayerMode::Playing; }
    // The position stays where it was, so only an explicit rewind takes the track back to 0.
    void stop() override { m_s->calls.push_back("stop"); m_s->mode = PlayerMode::Stopped; }
    void pause() override { m_s->calls.push_back("pause"); m_s->mode = PlayerMode::Paused; }
    bool resume() override
    {
        m_s->calls.push_back("resume");
        // A refusal leaves the mode alone, so a Playing state afterwards can only come from a
        // following play call.
        if (m_s->refuseResume)
            return false;
        // Resuming a stopped track is accepted but starts nothing: the result is true and the mode
        // remains Stopped.
        if (m_s->mode == PlayerMode::Paused)
            m_s->mode = PlayerMode::Playing;
        return true;
    }
    void rewind() override { m_s->calls.push_back("rewind"); m_s->pos = 0; }
    PlayerMode mode() const override { return m_s->mode; }
    std::int64_t position() const override { return m_s->pos; }
    std::int64_t length() const override { return m_s->len; }

private:
    std::shared_ptr<Script> m_s;
};

enum class Start { NoTrack, Stopped, StoppedAtEnd, Playing, Paused };

// The table fills this aggregate by position, so a new or moved field must be matched in the rows.
struct Row {
    const char* name;
    Start start;
    // Changes to the back end's behaviour after the start state is reached.
    bool openOk = true;
    const char* openError = "";
    bool refuseResume = false;
    std::vector<std::string> requests;  // Open <file>, Play, Stop, Pause, Resume, Close, Release
    std::vector<std::string> calls;     // back-end calls the requests made, in order
    PlayerMode after = PlayerMode::NoTrack;
    // Full texts of the expected error boxes, in order. They differ from the back end's text:
    // "Gone" is expected as "Gone."
    QStringList boxes = {};
    bool released = false;
};

// FAIL returns only from this helper, so a misspelt request fails the test while the remaining
// requests still run.
void request(kel::Player& p, const std::string& r)
{
    if (r.rfind("Open ", 0) == 0) {
        p.open(r.substr(5));
    } else if (r == "Play") p.play();
    else if (r == "Stop") p.stop();
    else if (r == "Pause") p.pause();
    else if (r == "Resume") p.resume();
    else if (r == "Close") p.close();
    else if (r == "Release") p.release();
    else FAIL() << "unknown request " << r;
}

class PlayerStates : public ::testing::TestWithParam<Row> {};

TEST_P(PlayerStates, RequestsReachTheBackEndAsTheRulesSay)
{
    const Row& row = GetParam();
    kel::test::resetRecorders();
    auto s = std::make_shared<Script>();
    kel::Player player(std::make_unique<ScriptedBackend>(s));

    if (row.start != Start::NoTrack) {
        // The track is opened through the player itself; only then are mode and position set
        // behind its back.
        player.open("Temp/Start.mp3");
        ASSERT_EQ(player.mode(), PlayerMode::Stopped);
        switch (row.start) {
        case Start::StoppedAtEnd: s->pos = s->len; break;
        case Start::Playing: s->mode = PlayerMode::Playing; s->pos = 40; break;
        case Start::Paused: s->mode = PlayerMode::Paused; s->pos = 40; break;
        default: s->pos = 40; break;
        }
        // Drops the setup's own "open", so the row lists only what its requests caused.
        s->calls.clear();
    }
    // Applied after the setup, because a row that starts with a track and then fails an open needs
    // the first open to succeed.
    s->openOk = row.openOk;
    s->openError = QString::fromUtf8(row.openError);
    s->refuseResume = row.refuseResume;

    for (const std::string& r : row.requests)
        request(player, r);

    // Compared while the player is still alive, so the "~" from its destruction at the end of the
    // test is not in the log. Only rows that send Release expect one.
    EXPECT_EQ(s->calls, row.calls);
    EXPECT_EQ(player.mode(), row.after);
    EXPECT_EQ(kel::test::errorBoxes(), row.boxes);
    EXPECT_EQ(playerView(player).released(), row.released);
    // The back end pointer must be null exactly when the row expects a release; a closed player
    // keeps its back end.
    EXPECT_EQ(playerView(player).backend() == nullptr, row.released);
}

using P = PlayerMode;
using V = std::vector<std::string>;

// Take RefusedResumeAtTheEndPlaysFromTheBeginning: the position starts at 100 of 100, resume is
// logged and returns false, rewind sets the position to 0, and play leaves the mode Playing. Row
// names become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, PlayerStates, ::testing::Values(
    Row{"NoTrackIgnoresEveryRequest", Start::NoTrack, true, "", false,
        V{"Play", "Stop", "Pause", "Resume", "Close"}, V{}, P::NoTrack},
    Row{"OpenStandsStopped", Start::NoTrack, true, "", false,
        V{"Open Temp/Intro.mp3"}, V{"open Temp/Intro.mp3"}, P::Stopped},
    Row{"OpenClosesTheOldTrackFirst", Start::Playing, true, "", false,
        V{"Open Temp/Sound_3.mp3"}, V{"close", "open Temp/Sound_3.mp3"}, P::Stopped},
    Row{"FailedOpenShowsTheBackEndTextAndLeavesNoTrack", Start::NoTrack, false, "The file is not playable", false,
        V{"Open Temp/Bad.mp3", "Play", "Pause", "Stop"}, V{"open Temp/Bad.mp3"}, P::NoTrack,
        {"The file is not playable."}},
    Row{"FailedOpenWithoutTextSaysUnknownErrorCode", Start::NoTrack, false, "", false,
        V{"Open Temp/Bad.mp3"}, V{"open Temp/Bad.mp3"}, P::NoTrack, {"Unknown error code."}},
    Row{"FailedOpenOverATrackClosesItAndPlaysNothing", Start::Playing, false, "Gone", false,
        V{"Open Temp/Bad.mp3", "Play", "Resume", "Close"}, V{"close", "open Temp/Bad.mp3"}, P::NoTrack,
        {"Gone."}},
    Row{"PlayFromTheMiddleDoesNotRewind", Start::Stopped, true, "", false,
        V{"Play"}, V{"play"}, P::Playing},
    Row{"PlayAtTheEndRewindsFirst", Start::StoppedAtEnd, true, "", false,
        V{"Play"}, V{"rewind", "play"}, P::Playing},
    Row{"StopKeepsTheTrackOpen", Start::Playing, true, "", false,
        V{"Stop"}, V{"stop"}, P::Stopped},
    Row{"PausePausesAPlayingTrack", Start::Playing, true, "", false,
        V{"Pause"}, V{"pause"}, P::Paused},
    Row{"PauseOnAPausedTrackResumesIt", Start::Paused, true, "", false,
        V{"Pause"}, V{"resume"}, P::Playing},
    Row{"PauseOnAStoppedTrackDoesNothing", Start::Stopped, true, "", false,
        V{"Pause"}, V{}, P::Stopped},
    Row{"ResumeContinuesAPausedTrack", Start::Paused, true, "", false,
        V{"Resume"}, V{"resume"}, P::Playing},
    Row{"AcceptedResumeOfAStoppedTrackStartsNothing", Start::Stopped, true, "", false,
        V{"Resume"}, V{"resume"}, P::Stopped},
    Row{"RefusedResumePlaysInstead", Start::Stopped, true, "", true,
        V{"Resume"}, V{"resume", "play"}, P::Playing},
    Row{"RefusedResumeAtTheEndPlaysFromTheBeginning", Start::StoppedAtEnd, true, "", true,
        V{"Resume"}, V{"resume", "rewind", "play"}, P::Playing},
    Row{"RefusedPauseToggleOnAPausedTrackPlays", Start::Paused, true, "", true,
        V{"Pause"}, V{"resume", "play"}, P::Playing},
    Row{"CloseLeavesNoTrackAndASecondCloseDoesNothing", Start::Playing, true, "", false,
        V{"Close", "Close", "Play"}, V{"close"}, P::NoTrack},
    Row{"ReleaseClosesThenFreesAndLaterRequestsDoNothing", Start::Playing, true, "", false,
        V{"Release", "Open Temp/Intro.mp3", "Play", "Stop", "Pause", "Resume", "Close", "Release"},
        V{"close", "~"}, P::NoTrack, {}, true},
    Row{"ReleaseWithNoTrackOnlyFrees", Start::NoTrack, true, "", false,
        V{"Release"}, V{"~"}, P::NoTrack, {}, true}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
