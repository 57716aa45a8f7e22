// The game's rules on the session alone, with no window: taking actions, using
// items, the items found in scenes, saving and loading the slot's bytes, and the
// sound setting's bytes in the settings file.
#include "CoreViews.h"
#include "TestSupport.h"

#include "game/GameFiles.h"
#include "game/Items.h"
#include "game/Session.h"
#include "platform/Errors.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using kel::Session;
using Opening = kel::ShownScene::Opening;
using kel::test::ScratchDir;

namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Fixture for the session rules. Each test starts with its own scratch folder and a new Session.
// The tests mix dir.write and dir.read with plain relative paths such as "Temp/Picture_7.jpg", so
// both have to resolve to the same place, inside the scratch folder.
class SessionTest : public ::testing::Test {
protected:
    // Scripts/<n>-1.scrp: act1=<n>, then the pairs (Windows-1251, CR LF).
    void descriptor(int n, const KeyValues& values) const
    {
        // openScene compares act1 with the scene's own number, so this line has to come out as the
        // plain decimal: descriptor(12, ...) begins with "act1=12".
        std::string bytes = "act1=" + std::to_string(n) + "\r\n";
        // Values are converted from the UTF-8 of this source, while keys go out as they are and so
        // have to be plain ASCII.
        for (const auto& [k, v] : values)
            bytes += k + "=" + kel::test::cp1251(v.c_str()) + "\r\n";
        dir.write(kel::gamefiles::scenePath(n, kel::gamefiles::ScenePart::Descriptor), bytes);
    }
    // The session in scene n, its descriptor read.
    void enter(int n)
    {
        session.setScene(n);
        // A failing ASSERT leaves just this helper. The calling test carries on, so the first
        // failure reported is the one to read.
        ASSERT_EQ(session.openScene().opening, Opening::Opened);
    }
    std::vector<int> held() const
    {
        // Items come out in ascending order, so the expected lists in the tables have to be
        // ascending too: {1, 3}, not {3, 1}.
        std::vector<int> items;
        for (int k = 1; k <= kel::kItemCount; ++k)
            if (session.held(k))
                items.push_back(k);
        return items;
    }

    // Declared before the session, so the folder exists when the session is built and is destroyed
    // after it.
    ScratchDir dir;
    Session session;
};

// Runs `step`; the message of the kel::Error it ends with, or nothing.
template <class F>
std::optional<QString> failure(F&& step)
{
    // Just kel::Error is turned into a value. An exception of another type passes through and
    // fails the test in the framework.
    try {
        step();
    } catch (const kel::Error& e) {
        return e.message();
    }
    // No value means that the step ended normally. Callers that use value_or(QString()) treat this
    // like an empty message.
    return std::nullopt;
}

} // namespace

// --- Taking an action ---------------------------------------------------------

TEST_F(SessionTest, ActionsLeadWhereTheirTargetSaysOrNowhere)
{
    // One action of scene 3. The error column is nullptr where takeAction must return without
    // throwing.
    struct Row {
        const char* target;  // nullptr: no key for the action
        int k;
        bool taken;
        int sceneAfter;
        const char* error;
    };
    // "$10" is read as hexadecimal, so it leads to scene 16 and not 10. An empty target and a
    // missing key both mean that nothing is taken, without an error, while text that is not a
    // number throws. Spaces are accepted in front ("  12") but not behind ("8 ").
    const Row rows[] = {
        {"8", 2, true, 8, nullptr},
        {"  12", 3, true, 12, nullptr},  // leading spaces are part of an integer's text
        {"$10", 4, true, 16, nullptr},
        {nullptr, 4, false, 3, nullptr},
        {"", 2, false, 3, nullptr},
        {"abc", 3, false, 3, "'abc' is not a valid integer value"},
        {"8 ", 2, false, 3, "'8 ' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.k) + "=" + (r.target ? r.target : "(none)"));
        // The action's label is written even where its target is left out, so the row without a
        // key shows that a label alone leads nowhere.
        KeyValues kv = {{"act" + std::to_string(r.k), "Дальше"}};
        if (r.target)
            kv.push_back({std::to_string(r.k), r.target});
        descriptor(3, kv);
        // Entering scene 3 again undoes the move of the row before, which may have left the
        // session in scene 8, 12 or 16.
        enter(3);
        // When takeAction throws, the assignment in the lambda does not happen, and this starting
        // value is what the error rows compare.
        bool taken = false;
        const auto error = failure([&] { taken = session.takeAction(r.k); });
        EXPECT_EQ(taken, r.taken);
        EXPECT_EQ(session.sceneNumber(), r.sceneAfter);
        EXPECT_EQ(error.value_or(QString()), r.error ? QString::fromUtf8(r.error) : QString());
    }
}

TEST_F(SessionTest, DescriptorThatIsMissingOrNamesAnotherSceneIsReported)
{
    // No descriptor has been written for scene 5 yet, so the result is Missing and not Invalid.
    session.setScene(5);
    EXPECT_EQ(session.openScene().opening, Opening::Missing);
    // The other keys are well formed; the wrong number in act1 is enough to turn the descriptor
    // down.
    dir.write("Scripts/5-1.scrp", "act1=6\r\nact2=a\r\n2=7\r\n");
    EXPECT_EQ(session.openScene().opening, Opening::Invalid);
    // "05" has the value 5 but is still rejected: act1 has to match the scene number as text.
    dir.write("Scripts/5-1.scrp", "act1=05\r\n");
    EXPECT_EQ(session.openScene().opening, Opening::Invalid);
    // Key names are matched without regard to case, so ACT1 serves as act1.
    dir.write("Scripts/5-1.scrp", "ACT1=5\r\ntransp_pc=1\r\n");
    EXPECT_EQ(session.openScene().opening, Opening::Opened);
    EXPECT_TRUE(session.descriptor().transparentPicture);
}

// --- Items found and used -----------------------------------------------------

TEST_F(SessionTest, OnlyASingleDigitOneToFiveIsGrantedEachShowing)
{
    // The value is neither trimmed nor parsed as a number: "01" and " 3" would give 1 and 3 if it
    // were, yet they grant nothing, just like 0 and 6 outside the range.
    for (const char* value : {"0", "6", "01", " 3", "3 ", "x", ""}) {
        SCOPED_TRACE(value);
        descriptor(12, {{"it", value}});
        enter(12);
        EXPECT_EQ(session.grantSceneItem(), 0);
        EXPECT_TRUE(held().empty());
    }
    descriptor(12, {{"it", "4"}});
    enter(12);
    int changes = 0;
    // Connected after the scene is entered, so the counter covers just the two grants below.
    QObject::connect(&session, &Session::itemsChanged, [&] { ++changes; });
    // The return value tells which item the scene gives, not whether it is new: both calls return
    // 4, but the signal comes once.
    EXPECT_EQ(session.grantSceneItem(), 4);
    EXPECT_EQ(session.grantSceneItem(), 4); // held already: nothing changes
    EXPECT_EQ(held(), std::vector<int>{4});
    EXPECT_EQ(changes, 1);
}

TEST_F(SessionTest, UsingAnItemIsAcceptedOnlyWhereTheSceneTakesIt)
{
    // One use of an item in scene 20 with items 1 and 3 held. The usit key names the item that the
    // scene takes, and key "1" holds the scene it leads to.
    struct Row {
        const char* usit;
        const char* target; // nullptr: no key "1"
        int item;
        Session::UseOutcome outcome;
        int sceneAfter;
        std::vector<int> heldAfter;
        const char* error;
    };
    using O = Session::UseOutcome;
    // In the first row item 3 matches usit, is spent and leads to scene 21, leaving {1}. A refusal
    // changes neither the scene nor the items. With a bad target the scene stays 20 but item 3 is
    // gone all the same, because the error comes after the spending.
    const Row rows[] = {
        {"3", "21", 3, O::Accepted, 21, {1}, nullptr},
        {"3", "21", 1, O::Refused, 20, {1, 3}, nullptr},
        {"2 ", "21", 2, O::Refused, 20, {1, 3}, nullptr},  // nothing is trimmed
        {"", "21", 1, O::Refused, 20, {1, 3}, nullptr},
        // A bad target: the item is spent before the target is read.
        {"3", "next", 3, O::Accepted, 20, {1}, "'next' is not a valid integer value"},
        {"3", nullptr, 3, O::Accepted, 20, {1}, "'' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.usit) + " / " + (r.target ? r.target : "(none)") + " / " + std::to_string(r.item));
        // Clears what the row before left behind. In the first row neither item is held, so
        // spending an item that is not held has to be harmless.
        session.spend(1);
        session.spend(3);
        KeyValues kv = {{"usit", r.usit}};
        if (r.target)
            kv.push_back({"1", r.target});
        descriptor(20, kv);
        enter(20);
        session.grant(1);
        session.grant(3);
        // Stays empty when useItem throws, since there is no return value then. For that reason
        // the outcome is compared just in rows without an error.
        std::optional<Session::UseOutcome> outcome;
        const auto error = failure([&] { outcome = session.useItem(r.item); });
        if (!r.error)
            EXPECT_EQ(outcome, r.outcome);
        EXPECT_EQ(session.sceneNumber(), r.sceneAfter);
        EXPECT_EQ(held(), r.heldAfter);
        EXPECT_EQ(error.value_or(QString()), r.error ? QString::fromUtf8(r.error) : QString());
    }
}

// --- The save slot ------------------------------------------------------------

TEST_F(SessionTest, SavingWritesSceneAndEveryItemLineInPlace)
{
    // A slot file as loaded, the state to save over it, and the exact bytes expected afterwards.
    struct Row {
        const char* name;
        std::string before;
        int scene;
        std::vector<int> held;
        std::string after;
    };
    // A held item is written as "1" and a missing one as an empty value. Existing lines keep their
    // place and the spelling of their names; lines not found are appended in the order s1 to s5.
    // In the third row s3 and SG20 stay where they are, and s1, s2, s4 and s5 follow after note=x.
    const Row rows[] = {
        {"FreshSlot", "sg20=1\r\n", 12, {2, 5}, "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n"},
        {"RewrittenInPlace", "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n", 15, {},
         "sg20=15\r\ns1=\r\ns2=\r\ns3=\r\ns4=\r\ns5=\r\n"},
        {"ForeignLinesAndSpellingsKept", "; slot\r\ns3=1\r\nSG20=4\r\nnote=x\r\n", 9, {3},
         "; slot\r\ns3=1\r\nSG20=9\r\nnote=x\r\ns1=\r\ns2=\r\ns4=\r\ns5=\r\n"},
        {"BareLineBreaksBecomeCrLf", "sg20=7\ns2=1", 7, {}, "sg20=7\r\ns2=\r\ns1=\r\ns3=\r\ns4=\r\ns5=\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        dir.write(kel::gamefiles::kSaveSlot, r.before);
        // Saving edits the lines read here and writes them all back, so the slot has to be loaded
        // again for each row; otherwise the lines of the row before would be saved.
        ASSERT_TRUE(session.loadSaveSlot());
        // The session is shared by the rows, so its items are emptied before the row's own are
        // granted.
        for (int k = 1; k <= kel::kItemCount; ++k)
            session.spend(k);
        for (int k : r.held)
            session.grant(k);
        session.setScene(r.scene);
        EXPECT_EQ(session.save(), Session::SaveOutcome::Saved);
        EXPECT_EQ(dir.read(kel::gamefiles::kSaveSlot), r.after);
    }
}

TEST_F(SessionTest, SceneOneIsNeverSavedAndAFailedWriteKeepsTheNewRecord)
{
    // The bare line break is deliberate: a save would turn it into CR LF, so unchanged bytes show
    // that the file was not rewritten.
    const std::string before = "sg20=7\ns2=1\r\n";
    dir.write(kel::gamefiles::kSaveSlot, before);
    ASSERT_TRUE(session.loadSaveSlot());
    session.grant(4);
    // Item 4 is held and differs from the slot, but the first scene is refused before the record
    // or the file is touched: sg20 stays 7 in both.
    session.setScene(kel::kFirstScene);
    EXPECT_EQ(session.save(), Session::SaveOutcome::Refused);
    EXPECT_EQ(dir.read(kel::gamefiles::kSaveSlot), before);
    EXPECT_EQ(sessionView(session).saveSlot().ValueOf("sg20"), "7");

    std::filesystem::remove(kel::gamefiles::kSaveSlot);
    // A folder under the file's name makes the write fail whatever rights the user running the
    // test has.
    std::filesystem::create_directory(kel::gamefiles::kSaveSlot); // a folder stands where the file goes
    session.setScene(5);
    const auto error = failure([&] { session.save(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("Cannot create file \""))) << error->toStdString();
    // The record in memory already holds the new scene when the write fails; it is not rolled back
    // to 7.
    EXPECT_EQ(sessionView(session).saveSlot().ValueOf("sg20"), "5");
}

TEST_F(SessionTest, LoadingRestoresSceneAndItemsOrSaysThereIsNone)
{
    // A slot file and what a session standing in scene 5 looks like after loading from it.
    struct Row {
        const char* name;
        std::string slot;
        Session::LoadOutcome outcome;
        int sceneAfter;
        std::vector<int> held;
        const char* error;
    };
    using O = Session::LoadOutcome;
    // A scene of 1 in the slot stands for no saved game, so s3=1 beside it is not restored. The
    // scene is read before the items: with "twelve" the error comes first, and s1=1 has no effect.
    // An item counts as held when its value is exactly "1".
    const Row rows[] = {
        {"EmptySlot", "sg20=1\r\ns3=1\r\n", O::NoSavedGame, 5, {}, nullptr},
        {"SceneAndTwoItems", "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n", O::Loaded, 12, {2, 5}, nullptr},
        {"ItemValueWithSpaceIsNotRestored", "sg20=12\r\ns2=1 \r\ns5=1\r\n", O::Loaded, 12, {5}, nullptr},
        {"NoSceneLine", "s1=1\r\n", O::Loaded, 5, {}, "'' is not a valid integer value"},
        {"SceneNotANumber", "sg20=twelve\r\ns1=1\r\n", O::Loaded, 5, {}, "'twelve' is not a valid integer value"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new session for each row, so that no item restored by an earlier row can be mistaken
        // for one restored by this one.
        Session fresh;
        dir.write(kel::gamefiles::kSaveSlot, r.slot);
        ASSERT_TRUE(fresh.loadSaveSlot());
        // No slot in the table holds scene 5, so finding 5 afterwards means that the load left the
        // scene alone.
        fresh.setScene(5);
        std::optional<O> outcome;
        const auto error = failure([&] { outcome = fresh.loadSavedGame(); });
        if (!r.error)
            EXPECT_EQ(outcome, r.outcome);
        EXPECT_EQ(fresh.sceneNumber(), r.sceneAfter);
        std::vector<int> held;
        for (int k = 1; k <= kel::kItemCount; ++k)
            if (fresh.held(k))
                held.push_back(k);
        EXPECT_EQ(held, r.held);
        EXPECT_EQ(error.value_or(QString()), r.error ? QString::fromUtf8(r.error) : QString());
    }
    // A missing slot file is reported by the return value, not by an exception.
    std::filesystem::remove(kel::gamefiles::kSaveSlot);
    EXPECT_FALSE(session.loadSaveSlot());
}

// --- The sound setting --------------------------------------------------------

TEST_F(SessionTest, SwitchingTheSoundWritesTheWholeFileWithTheSoundLineChangedOrAdded)
{
    struct Row {
        const char* name;
        std::string before, afterOne, afterTwo;
        bool onAtStart;
    };
    // The sound is on when the value is exactly "1", so "1 " counts as off and the first switch
    // writes a clean "Sound=1". An empty first line is used for the setting; otherwise a missing
    // line goes at the end, even below a section heading such as [a]. Of two sound lines, the
    // first decides and is the one changed.
    const Row rows[] = {
        {"LowerCaseNameKeepsItsSpelling", "sound=1\r\nShowLnk=0\r\n", "sound=0\r\nShowLnk=0\r\n",
         "sound=1\r\nShowLnk=0\r\n", true},
        {"TrailingSpaceIsOffAndIsReplaced", "Sound=1 \r\nX=y\r\n", "Sound=1\r\nX=y\r\n", "Sound=0\r\nX=y\r\n", false},
        {"MissingLineIsAppended", "ShowLnk=0\r\n[a]\r\n", "ShowLnk=0\r\n[a]\r\nSound=1\r\n",
         "ShowLnk=0\r\n[a]\r\nSound=0\r\n", false},
        {"EmptyFirstLineIsTaken", "\r\nA=b\r\n", "Sound=1\r\nA=b\r\n", "Sound=0\r\nA=b\r\n", false},
        {"BareLineBreaksBecomeCrLf", "A=b\nSound=0", "A=b\r\nSound=1\r\n", "A=b\r\nSound=0\r\n", false},
        {"OnlyTheFirstOfTwoSoundLines", "Sound=1\r\nSound=0\r\n", "Sound=0\r\nSound=0\r\n",
         "Sound=1\r\nSound=0\r\n", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        dir.write(kel::gamefiles::kConfig, r.before);
        ASSERT_TRUE(session.loadSettings());
        ASSERT_EQ(session.soundOn(), r.onAtStart);
        // Switched twice, so that each row covers both directions. A row that starts with the
        // sound off writes 1 first and then 0.
        session.setSound(!session.soundOn());
        EXPECT_EQ(dir.read(kel::gamefiles::kConfig), r.afterOne);
        EXPECT_EQ(session.soundOn(), !r.onAtStart);
        session.setSound(!session.soundOn());
        EXPECT_EQ(dir.read(kel::gamefiles::kConfig), r.afterTwo);
        EXPECT_EQ(session.soundOn(), r.onAtStart);
    }
}

TEST_F(SessionTest, SettingsThatAreMissingChangeNothingAndAFailedWriteKeepsTheNewValue)
{
    // There is no settings file in the scratch folder, so a failed load must leave these lines in
    // place.
    session.settings().setLines({"Sound=1", "ShowLnk=1"});
    EXPECT_FALSE(session.loadSettings());
    EXPECT_TRUE(session.soundOn());
    EXPECT_TRUE(session.showLinks());

    std::filesystem::create_directory(kel::gamefiles::kConfig); // a folder cannot be replaced by the file
    const auto error = failure([&] { session.setSound(false); });
    ASSERT_TRUE(error.has_value());
    // The setting is changed in memory before the file is written, so the player's choice holds
    // for this run even though it could not be saved.
    EXPECT_FALSE(session.soundOn());
}

// --- Scene media and the staged files ------------------------------------------

TEST_F(SessionTest, SceneMediaAreStagedAndListedEachShowingAndRemovedAtTheEnd)
{
    descriptor(7, {});
    dir.write("Scripts/7-2.scrp", "picture");
    dir.write("Scripts/7-4.scrp", "sound");
    dir.write("Data/01_s.dat", "menu music");
    // Copies Data/01_s.dat to Temp/MainMusic.mid. This copy does not appear in stagedFiles below,
    // yet it goes with the Temp folder at the end.
    ASSERT_TRUE(session.stageMenuMusic());
    session.settings().setLines({"Sound=0"});
    session.setScene(7);

    // Opening the scene stages its picture as well; the sound waits for a call of its own. The
    // scene has no narrative file, which gives an empty path and not an error.
    const kel::ShownScene shown = session.openScene();
    EXPECT_EQ(shown.picture, "Temp/Picture_7.jpg");
    EXPECT_EQ(session.stageSound(), ""); // sound off: nothing staged
    EXPECT_EQ(shown.narrative, "");
    // The setting is looked at in each call of stageSound, so turning the sound on takes effect
    // without opening the scene again.
    session.settings().setLines({"Sound=1"});
    EXPECT_EQ(session.stageSound(), "Temp/Sound_7.mp3");
    EXPECT_EQ(session.openScene().picture, "Temp/Picture_7.jpg");
    // Opening the scene twice lists its picture twice. The removal therefore has to cope with a
    // name whose file is already gone.
    EXPECT_EQ(sessionView(session).stagedFiles(),
              (QStringList{"Temp/Picture_7.jpg", "Temp/Sound_7.mp3", "Temp/Picture_7.jpg"}));
    EXPECT_EQ(dir.read("Temp/Sound_7.mp3"), "sound");
    EXPECT_EQ(dir.read("Temp/MainMusic.mid"), "menu music");

    session.removeStagedFiles();
    EXPECT_FALSE(dir.exists("Temp"));
    EXPECT_TRUE(dir.exists("Scripts/7-2.scrp"));
}

// A staged copy is the game file's bytes under the Temp name, whatever the game
// file is: a file of its own, or a link into an installed game (a player's
// folder). Removing or replacing the copy never touches the game's file, and a
// reader of the old copy keeps its bytes.
TEST_F(SessionTest, StagedCopiesLeaveTheGameFilesAsTheyAre)
{
    namespace fs = std::filesystem;
    descriptor(7, {});
    descriptor(8, {});
    dir.write("Scripts/7-2.scrp", "picture seven");
    dir.write("installed/8-2.jpg", "picture eight");
#ifndef _WIN32
    // The target is absolute because a relative one would be looked up from Scripts, where the
    // link stands, and not from the current folder.
    fs::create_symlink(fs::absolute("installed/8-2.jpg"), "Scripts/8-2.scrp");
#else
    fs::copy_file("installed/8-2.jpg", "Scripts/8-2.scrp");   // a Windows user makes no symbolic links
#endif
    // Staging has to work with a Temp folder that is already there as well as with none.
    fs::create_directory(kel::gamefiles::kTempDir);   // made by the splash

    session.setScene(7);
    ASSERT_EQ(session.openScene().picture, "Temp/Picture_7.jpg");
#ifndef _WIN32
    // Opened before the scene is shown again, so it holds the first copy while a second one takes
    // its name.
    std::ifstream reader("Temp/Picture_7.jpg", std::ios::binary);
#endif
    // (Windows keeps an open file's name, and the copy's with it: there a read
    // copy is not replaced, as the file services' own tests show.)
    dir.write("Scripts/7-2.scrp.new", "picture seven, redrawn");
    // Renaming puts a different file under the scene's name, as an update would, and does not
    // rewrite the old bytes.
    fs::rename("Scripts/7-2.scrp.new", "Scripts/7-2.scrp");
    ASSERT_EQ(session.openScene().picture, "Temp/Picture_7.jpg");   // staged again over the first copy
    EXPECT_EQ(dir.read("Temp/Picture_7.jpg"), "picture seven, redrawn");
#ifndef _WIN32
    // The old bytes are still readable because the new copy replaced the name. Had the first copy
    // been cut and written over, this reader would see the new contents.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "picture seven");
#endif

    session.setScene(8);
    ASSERT_EQ(session.openScene().picture, "Temp/Picture_8.jpg");
    // Following the link while copying matters: a copied link would make the Temp name an alias of
    // the installed file.
    EXPECT_FALSE(fs::is_symlink("Temp/Picture_8.jpg"));
    EXPECT_EQ(dir.read("Temp/Picture_8.jpg"), "picture eight");

    session.removeStagedFiles();
    EXPECT_FALSE(dir.exists("Temp"));
    EXPECT_EQ(dir.read("Scripts/7-2.scrp"), "picture seven, redrawn");
    EXPECT_EQ(dir.read("installed/8-2.jpg"), "picture eight");
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink("Scripts/8-2.scrp"));
#endif
    EXPECT_EQ(dir.read("Scripts/8-2.scrp"), "picture eight");
}

TEST_F(SessionTest, OnlyTheEndingSceneIsFinal)
{
    // The scenes on both sides of the last one are tried, so a comparison with "at least" or "at
    // most" in place of equality would fail here.
    for (int n : {kel::kFirstScene, kel::kFinalScene - 1, kel::kFinalScene, kel::kFinalScene + 1}) {
        session.setScene(n);
        // Compared with the plain number 34, so that a change of kFinalScene is noticed and does
        // not pass unseen.
        EXPECT_EQ(session.atFinalScene(), n == 34) << n;
    }
}
