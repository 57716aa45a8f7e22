// The player over the real SDL2_mixer back end. The "disk" output writes the
// mixed samples to a file, so the tests listen to what was really played:
// where a track continues after Stop and Pause, and where it starts again.
#include "CoreViews.h"
#include "TestSupport.h"

#include "audio/Player.h"
#include "audio/SdlBackend.h"
#include "platform/Errors.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using kel::PlayerMode;

namespace {

std::string dataFile(const char* name)
{
    return std::string(KEL_SOURCE_DIR) + "/tests/audio/data/" + name;
}

// Read in binary, so the samples and MIDI bytes arrive unchanged. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~EnvGuard()
    {
        if (m_old)
            qputenv(m_name.c_str(), *m_old);
        else
            qunsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<QByteArray> m_old;
};

// A MIDI test that listens to the mixer's output: on Windows the system's
// synthesizer plays MIDI past it.
#ifdef _WIN32
#define KEL_SKIP_UNLESS_MIXER_SYNTHESIZES_MIDI() GTEST_SKIP() << "MIDI plays on the system's synthesizer, not into the mixer's output"
#else
#define KEL_SKIP_UNLESS_MIXER_SYNTHESIZES_MIDI() (void)0
#endif

void wait(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

// Any mode other than Playing counts as the end, so a pause would end the wait too. The limit
// counts the sleeps of 10 ms, and the real time can be a little longer.
bool waitForEnd(const kel::Player& p, int limitMs)
{
    for (int t = 0; t < limitMs; t += 10) {
        if (p.mode() != PlayerMode::Playing)
            return true;
        wait(10);
    }
    return false;
}

// runSequence() checks that the device really runs at this rate; times and pitches measured from
// the file would be wrong otherwise.
constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100;   // 10 ms

// The end is exclusive, and both bounds are multiples of the 441-frame window, so a stretch is
// known to within 10 ms.
struct Stretch {
    std::size_t begin, end;   // frames
    double seconds() const { return double(end - begin) / kRate; }
};

// The left channel of the disk output (signed 16-bit stereo at 44100 Hz).
std::vector<int> leftChannel(const std::string& path)
{
    const std::string bytes = fileBytes(path);
    std::vector<int> left;
    // A frame is four bytes, left sample then right, low byte first. An incomplete frame at the
    // end of the file is left out.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        // The bytes are made unsigned before they are joined, or a low byte of 0x80 and above
        // would extend its sign over the high byte. Bytes 00 FF give 0xFF00, which becomes -256 as
        // a 16-bit sample.
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = static_cast<unsigned char>(bytes[i + 1]);
        left.push_back(static_cast<std::int16_t>(lo | (hi << 8)));
    }
    return left;
}

// Stretches of sound, split where at least 80 ms are silent.
std::vector<Stretch> soundRuns(const std::vector<int>& x)
{
    std::vector<Stretch> runs;
    std::size_t quiet = 0;
    // Judges the sound in windows of 441 frames by their loudest sample; an incomplete window at
    // the end is ignored.
    for (std::size_t w = 0; w + kWindow <= x.size(); w += kWindow) {
        int peak = 0;
        for (std::size_t i = w; i < w + kWindow; ++i)
            peak = std::max(peak, std::abs(x[i]));
        if (peak > 300) {
            // Eight quiet windows make the 80 ms. After five quiet windows the current stretch is
            // extended over the gap; after eight a new one begins.
            if (runs.empty() || quiet >= 8)
                runs.push_back({w, w + kWindow});
            else
                runs.back().end = w + kWindow;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    // Removes clicks of one or two windows, which would otherwise add to the number of stretches
    // the tests count.
    std::erase_if(runs, [](const Stretch& r) { return r.seconds() < 0.03; });
    return runs;
}

// The pitch of the samples [from, to) by counting full cycles between rising
// crossings of a band around zero.
double pitch(const std::vector<int>& x, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(x[i]));
    // A cycle counts only when the signal goes below -30 % of the peak and then above +30 %. Small
    // ripples around zero therefore do not add cycles.
    const int band = peak * 3 / 10;
    std::vector<std::size_t> rises;
    bool low = false;
    for (std::size_t i = from; i < to; ++i) {
        if (x[i] < -band)
            low = true;
        else if (low && x[i] > band) {
            rises.push_back(i);
            low = false;
        }
    }
    // Too few crossings to measure, as in silence, give 0, which is outside the range the tests
    // accept for a pitch.
    if (rises.size() < 3)
        return 0;
    // There is one cycle fewer than there are crossings. At 300 Hz a cycle is 147 frames, so 11
    // crossings span 1470 frames, and 10 * 44100 / 1470 gives 300.
    return double(rises.size() - 1) * kRate / double(rises.back() - rises.front());
}

// The pitch over 40 ms, `skipMs` inside the start or the end of a stretch.
double pitchAtStart(const std::vector<int>& x, const Stretch& r, int skipMs = 15)
{
    // Skips the edge, where the window may hold part silence and the sound is still settling. The
    // stretch must last at least skipMs plus 40 ms, or the 1764 measured frames run past its end.
    const std::size_t from = r.begin + std::size_t(kRate) * skipMs / 1000;
    return pitch(x, from, from + kRate * 40 / 1000);
}
double pitchAtEnd(const std::vector<int>& x, const Stretch& r, int skipMs = 15)
{
    const std::size_t to = r.end - std::size_t(kRate) * skipMs / 1000;
    return pitch(x, to - kRate * 40 / 1000, to);
}

class DiskOutput : public ::testing::Test {
protected:
    void SetUp() override { kel::test::resetRecorders(); }

    std::string rawFile() const { return dir.path() + "/out.raw"; }

    // Declared before the guards because the file guard's value uses its path; members are
    // initialized in this order. The guards are then in force before the test body opens the
    // output.
    kel::test::ScratchDir dir;
    EnvGuard driver{"SDL_AUDIODRIVER", "disk"};
    EnvGuard file{"SDL_DISKAUDIOFILE", dir.path() + "/out.raw"};
};

// Plays a track with a stop, a pause, its end and a new start; returns the
// track's length as the back end reported it at the end.
std::int64_t runSequence(const std::string& track, int endLimitMs)
{
    kel::Player player(kel::makeDefaultBackend());
    EXPECT_EQ(kel::SdlMixerBackend::driverName(), QStringLiteral("disk"));
    int freq = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    EXPECT_EQ(freq, kRate);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(channels, 2);

    player.open(track);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty()) << kel::test::errorBoxes().join('|').toStdString();
    kel::AudioBackend* b = playerView(player).backend();
    EXPECT_EQ(player.mode(), PlayerMode::Stopped);
    EXPECT_EQ(b->position(), 0);

    player.play();
    EXPECT_EQ(player.mode(), PlayerMode::Playing);
    wait(600);
    player.stop();
    EXPECT_EQ(player.mode(), PlayerMode::Stopped);
    const std::int64_t stoppedAt = b->position();
    EXPECT_GT(stoppedAt, 300);
    EXPECT_LT(stoppedAt, b->length());
    wait(400);
    EXPECT_EQ(b->position(), stoppedAt);

    player.play();
    wait(300);
    const std::int64_t afterReplay = b->position();
    EXPECT_GT(afterReplay, stoppedAt);

    player.pause();
    EXPECT_EQ(player.mode(), PlayerMode::Paused);
    const std::int64_t pausedAt = b->position();
    wait(400);
    EXPECT_EQ(b->position(), pausedAt);
    player.resume();
    EXPECT_EQ(player.mode(), PlayerMode::Playing);

    EXPECT_TRUE(waitForEnd(player, endLimitMs));
    EXPECT_EQ(player.mode(), PlayerMode::Stopped);
    EXPECT_EQ(b->position(), b->length());
    EXPECT_GT(b->position(), pausedAt);
    const std::int64_t length = b->length();
    // A restore after the end accepts the resume and starts nothing.
    player.resume();
    EXPECT_EQ(player.mode(), PlayerMode::Stopped);
    wait(400);

    player.play();
    EXPECT_EQ(player.mode(), PlayerMode::Playing);
    wait(300);
    EXPECT_LT(b->position(), 300 + 400);
    player.close();
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
    wait(200);
    return length;
}

TEST_F(DiskOutput, Mp3ContinuesAfterStopAndPauseAndStartsAgainAfterItsEnd)
{
    const std::int64_t length = runSequence(dataFile("sweep.mp3"), 5000);
    EXPECT_NEAR(length, 2000, 150);

    // The track is a sweep from 300 Hz to 1500 Hz over 2 s.
    const std::vector<int> x = leftChannel(rawFile());
    const std::vector<Stretch> runs = soundRuns(x);
    // The four stretches are start to stop, stop to pause, pause to end, and the new start.
    // Another count means that a gap was missing or something played when it should not.
    ASSERT_EQ(runs.size(), 4u);
    const Stretch &first = runs[0], &afterStop = runs[1], &afterPause = runs[2], &again = runs[3];

    // Together the three parts must last as long as the track, so nothing is lost or played twice
    // around the stop and the pause.
    EXPECT_NEAR(first.seconds() + afterStop.seconds() + afterPause.seconds(), length / 1000.0, 0.12);
    EXPECT_NEAR(pitchAtStart(x, first), 300, 60);
    // In a sweep the pitch tells the place in the track, so equal pitches on both sides of a gap
    // mean that it continued where it left off.
    EXPECT_NEAR(pitchAtStart(x, afterStop), pitchAtEnd(x, first), 80);
    EXPECT_NEAR(pitchAtStart(x, afterPause), pitchAtEnd(x, afterStop), 80);
    EXPECT_GT(pitchAtEnd(x, afterPause), 1300);
    EXPECT_NEAR(pitchAtStart(x, again), 300, 60);
}

TEST_F(DiskOutput, MidiContinuesAfterStopAndPauseAndStartsAgainAfterItsEnd)
{
    KEL_SKIP_UNLESS_MIXER_SYNTHESIZES_MIDI();
    // SDL_mixer reports no length for MIDI: the player's clock stands in.
    runSequence(dataFile("tune.mid"), 10000);

    // The tune is C4 (0.2 s), G4 (0.8 s), C5, G5 on a square wave; the stop
    // falls into the G4. The synthesiser needs a moment to settle after a start.
    const std::vector<int> x = leftChannel(rawFile());
    const std::vector<Stretch> runs = soundRuns(x);
    ASSERT_EQ(runs.size(), 4u);
    const Stretch &first = runs[0], &afterStop = runs[1], &again = runs[3];
    const double c4 = 261.6, g4 = 392.0;
    EXPECT_NEAR(pitchAtStart(x, first, 60), c4, c4 * 0.06);
    EXPECT_NEAR(pitchAtEnd(x, first, 60), g4, g4 * 0.06);
    EXPECT_NEAR(pitchAtStart(x, afterStop, 60), g4, g4 * 0.06);
    EXPECT_NEAR(pitchAtStart(x, again, 60), c4, c4 * 0.06);
}

TEST_F(DiskOutput, MidiRewoundInTheMiddleStartsFromItsBeginning)
{
    KEL_SKIP_UNLESS_MIXER_SYNTHESIZES_MIDI();
    {
        kel::SdlMixerBackend b;
        QString error;
        ASSERT_TRUE(b.open(dataFile("tune.mid"), error)) << error.toStdString();
        b.play();
        wait(600);
        b.rewind();
        EXPECT_EQ(b.mode(), PlayerMode::Stopped);
        EXPECT_EQ(b.position(), 0);
        wait(300);
        b.play();
        wait(400);
        b.close();
        wait(200);
    }
    const std::vector<int> x = leftChannel(rawFile());
    const std::vector<Stretch> runs = soundRuns(x);
    ASSERT_EQ(runs.size(), 2u);
    const double c4 = 261.6, g4 = 392.0;
    EXPECT_NEAR(pitchAtEnd(x, runs[0], 60), g4, g4 * 0.06);
    EXPECT_NEAR(pitchAtStart(x, runs[1], 60), c4, c4 * 0.06);
}

struct BadOpen {
    const char* name;
    std::string file;            // the FileName given to the player
    const char* expected;        // the box text; empty: SDL's own text for the failure
    // Null leaves the variable as it is; otherwise it is set for the whole test.
    const char* soundFonts = nullptr;
};

class FailedOpen : public ::testing::TestWithParam<BadOpen> {};

TEST_P(FailedOpen, ShowsTheTextClosesTheOldTrackAndLeavesNoTrack)
{
    const BadOpen& c = GetParam();
    kel::test::resetRecorders();
    kel::test::ScratchDir dir;
    dir.write("text.mp3", "This is a line of text and no sound at all.\r\n");
    dir.write("empty.mp3", "");
    dir.write("header.mid", "MThd");
    dir.write("cut.mid", fileBytes(dataFile("tune.mid")).substr(0, 40));
    dir.write("noheader.mid", fileBytes(dataFile("tune.mid")).substr(14) + std::string(64, '\0'));
    dir.write("tune.wav", kel::test::fixture("README.md"));
#ifndef _WIN32
    ASSERT_EQ(::mkfifo("pipe.mp3", 0600), 0);
#endif
    ASSERT_TRUE(std::filesystem::create_directory("folder.mp3"));
    std::optional<EnvGuard> fonts;
    if (c.soundFonts)
        fonts.emplace("SDL_SOUNDFONTS", c.soundFonts);

    kel::Player player(kel::makeDefaultBackend());
    player.open(dataFile("sweep.mp3"));
    player.play();
    ASSERT_EQ(player.mode(), PlayerMode::Playing);

    SDL_ClearError();
    player.open(c.file);
    const QString expected = *c.expected ? QString::fromUtf8(c.expected)
                                         : kel::errorBoxText(QString::fromUtf8(Mix_GetError()));
    ASSERT_EQ(kel::test::errorBoxes().size(), 1);
    EXPECT_FALSE(kel::test::errorBoxes().front().isEmpty());
    EXPECT_EQ(kel::test::errorBoxes().front(), expected);
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
    EXPECT_EQ(Mix_PlayingMusic(), 0);   // the old track really went silent

    player.play();
    player.resume();
    EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(kel::test::errorBoxes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen, ::testing::Values(
    BadOpen{"TextNamedMp3", "text.mp3", ""},
    BadOpen{"EmptyMp3", "empty.mp3", ""},
    BadOpen{"MidiHeaderOnly", "header.mid", "The file is not a valid MIDI file."},
    BadOpen{"MidiCutInATrack", "cut.mid", "The file is not a valid MIDI file."},
    BadOpen{"MidiTrackWithoutHeader", "noheader.mid", "The file is not a valid MIDI file."},
    BadOpen{"Missing", "nothing.mp3", "Couldn't open nothing.mp3: No such file or directory."},
#ifndef _WIN32
    BadOpen{"Fifo", "pipe.mp3", "Couldn't open pipe.mp3: not a regular file."},
    // Windows needs none (MidiOnWindows below).
    BadOpen{"MidiWithoutSoundfont", dataFile("tune.mid").c_str(),
            "No General MIDI soundfont found for MIDI playback.", "/nonexistent/none.sf2"},
#endif
    BadOpen{"Folder", "folder.mp3", "Couldn't open folder.mp3: not a regular file."},
    BadOpen{"UnknownExtension", "tune.wav", "No device for this file type."}),
    [](const ::testing::TestParamInfo<BadOpen>& info) { return std::string(info.param.name); });

// A MIDI file is its header and complete chunks; what follows the last complete
// chunk (padding, a chunk cut short) is left out and the tune plays.
struct PaddedMidi {
    const char* name;
    std::string bytes;
};

class MidiWithTrailingBytes : public ::testing::TestWithParam<PaddedMidi> {};

TEST_P(MidiWithTrailingBytes, OpensAndPlays)
{
    if (!kel::test::midiOutputPresent())
        GTEST_SKIP() << "no MIDI output on this PC";
    kel::test::resetRecorders();
    kel::test::ScratchDir dir;
    dir.write("tune.mid", GetParam().bytes);
    kel::Player player(kel::makeDefaultBackend());
    player.open("tune.mid");
    EXPECT_TRUE(kel::test::errorBoxes().empty()) << kel::test::errorBoxes().value(0).toStdString();
    player.play();
    EXPECT_EQ(player.mode(), PlayerMode::Playing);
    SDL_Delay(300);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "still playing: the synthesiser read a whole tune";
    player.close();
    kel::test::resetRecorders();
}

// Defined above the cases because they are built from it, and variables in one file are
// initialized from top to bottom.
const std::string kTune = fileBytes(dataFile("tune.mid"));

// The tune's header claiming two tracks, followed by its one track and a second cut short.
std::string twoTracksSecondCut()
{
    std::string t = kTune;
    // Bytes 10 and 11 of the header hold the number of tracks, high byte first, so setting the low
    // byte to 2 is enough.
    t[11] = 2;
    return t + "MTrk" + std::string("\0\0\0\x40", 4) + "\0\x90\x3c";
}

// Where zero bytes are added, the string is given its length explicitly, since a plain literal
// would end at the first zero. The three bytes of FewerBytesThanAChunkHeader are short of the
// eight that a chunk header takes.
INSTANTIATE_TEST_SUITE_P(Files, MidiWithTrailingBytes, ::testing::Values(
    PaddedMidi{"ZeroPadding", kTune + std::string(128, '\0')},
    PaddedMidi{"FewerBytesThanAChunkHeader", kTune + std::string("\0\0\0", 3)},
    PaddedMidi{"TextAfterTheTrack", kTune + "saved by a sequencer\r\n"},
    PaddedMidi{"SecondTrackCutShort", twoTracksSecondCut()}),
    [](const ::testing::TestParamInfo<PaddedMidi>& info) { return std::string(info.param.name); });

TEST(SoundFont, FoundWhereSdlSoundfontsPointsOrInTheSystemFolders)
{
    const std::string sep(1, kel::kSoundFontListSeparator);
    {
        EnvGuard none("SDL_SOUNDFONTS", "/nonexistent/a.sf2" + sep + "/nonexistent/b.sf2");
        EXPECT_EQ(kel::findSoundFont(), "");
    }
    const std::string own = dataFile("tune.mid");   // any file serves for the lookup
    {
        EnvGuard list("SDL_SOUNDFONTS", "/nonexistent/a.sf2" + sep + sep + own + sep);
        EXPECT_EQ(kel::findSoundFont(), own);
    }
    EnvGuard unset("SDL_SOUNDFONTS", "");
    const std::string found = kel::findSoundFont();
#ifndef _WIN32
    ASSERT_FALSE(found.empty()) << "a General MIDI soundfont is installed with the game's packages";
    EXPECT_TRUE(found.ends_with(".sf2"));
#else
    EXPECT_EQ(found, "") << "no soundfont is looked for where MIDI needs none";
#endif
}

// Windows separates a path list with ";", as its paths hold ":" after the drive
// letter; elsewhere ":" separates. Empty entries are left out.
TEST(SoundFont, ListSplitAtTheSystemsSeparator)
{
    struct Case {
        const char* list;
        char separator;
        QStringList entries;
    };
    const Case cases[] = {
        {R"(C:\Fonts\gm.sf2;D:\Игры\Kelvarra\own.sf2)", ';', {R"(C:\Fonts\gm.sf2)", R"(D:\Игры\Kelvarra\own.sf2)"}},
        {";C:/a.sf2;;", ';', {"C:/a.sf2"}},
        {"/usr/share/a.sf2::/home/игрок/b.sf2", ':', {"/usr/share/a.sf2", "/home/игрок/b.sf2"}},
        {"/only.sf2", ':', {"/only.sf2"}},
        {"", ':', {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kel::soundFontList(QString::fromUtf8(c.list), QLatin1Char(c.separator)), c.entries) << c.list;
#ifdef _WIN32
    EXPECT_EQ(kel::kSoundFontListSeparator, ';');
#else
    EXPECT_EQ(kel::kSoundFontListSeparator, ':');
#endif
}

#ifdef _WIN32
// MIDI plays through the system's own synthesizer: no soundfont is asked for.
// A PC without any MIDI output gets the failed open's box for it, the one box
// a player there gets; with one, the track opens and plays.
TEST(MidiOnWindows, NeedsNoSoundfontOnlyAMidiOutput)
{
    kel::test::resetRecorders();
    EnvGuard fonts("SDL_SOUNDFONTS", "C:/nonexistent/none.sf2");
    kel::Player player(kel::makeDefaultBackend());
    player.open(dataFile("tune.mid"));
    if (!kel::test::midiOutputPresent()) {
        EXPECT_EQ(kel::test::errorBoxes(), kel::test::noMidiOutputBoxes());
        EXPECT_EQ(player.mode(), PlayerMode::NoTrack);
        return;
    }
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty()) << kel::test::errorBoxes().join('|').toStdString();
    player.play();
    EXPECT_EQ(player.mode(), PlayerMode::Playing);
    SDL_Delay(300);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    player.close();
}
#endif

TEST(NoDevice, FallsBackToTheSilentOutputAndPlaysQuietly)
{
    kel::test::resetRecorders();
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    kel::Player player(kel::makeDefaultBackend());
    EXPECT_EQ(kel::SdlMixerBackend::driverName(), QStringLiteral("dummy"));
    player.open(dataFile("sweep.mp3"));
    player.play();
    wait(200);
    EXPECT_EQ(player.mode(), PlayerMode::Playing);
    EXPECT_GT(playerView(player).backend()->position(), 0);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty());
}

TEST(Release, ClosesTheAudioDeviceSoANewProcessCanOpenIt)
{
    kel::test::resetRecorders();
    kel::Player player(kel::makeDefaultBackend());
    player.open(dataFile("sweep.mp3"));
    player.play();
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32(SDL_INIT_AUDIO));
    player.release();
    EXPECT_TRUE(playerView(player).released());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(Mix_QuerySpec(&freq, &format, &channels), 0);

    // The device opens again afterwards.
    kel::Player next(kel::makeDefaultBackend());
    next.open(dataFile("sweep.mp3"));
    next.play();
    EXPECT_EQ(next.mode(), PlayerMode::Playing);
    EXPECT_TRUE(kel::test::errorBoxes().isEmpty());
}

} // namespace
