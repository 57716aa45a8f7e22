// Saving the game from the scene window's "сохранить".
#include "CoreViews.h"
#include "SceneFixture.h"

#include "app/Game.h"
#include "game/Items.h"
#include "game/Session.h"

#include "present/KeyedImage.h"
#include "scene/InventoryWindow.h"
#include "SceneWindowView.h"
#include "shell/MenuWindow.h"
#include "shell/MessageWindow.h"
#include "WindowViews.h"

#include <filesystem>

using namespace scenetest;
using kel::test::errorBoxes;

namespace {

// Checks a save from a running scene in three places: the bytes of Data/02_s.dat, the record held
// in memory and the boxes shown. Each test loads a slot, writes a descriptor, starts a scene and
// then clicks the save button. The outcomes are a rewritten slot with a notice, a refusal, and an
// error box without a notice.
const QString kSaved = QString(62, QLatin1Char(' ')) + QStringLiteral("Игра успешно сохранена.");
const QString kRefused = QString(43, QLatin1Char(' ')) + QStringLiteral("В данный момент нельзя сохранить игру.");

} // namespace

class SaveTest : public SceneTest {
protected:
    // LoadFile reads back the bytes just written, so the file must be written first for disk and
    // record to start out equal.
    void slot(const std::string& bytes)
    {
        dir.write("Data/02_s.dat", bytes);
        sessionView(session()).saveSlot().LoadFile("Data/02_s.dat");
    }
};

TEST_F(SaveTest, WritesTheSlotAndRewritesItInPlace)
{
    slot("sg20=1\r\n");
    descriptor(12, {{"act2", "Дальше"}, {"2", "15"}});
    descriptor(15, {});
    start(12);
    session().grant(2);
    session().grant(5);

    click(view().saveButton());

    // The saved number is the running scene's, and s2 and s5 are 1 for the two items held. The
    // keys the slot lacked are added, with nothing after the sign for items not held.
    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=12\r\ns1=\r\ns2=1\r\ns3=\r\ns4=\r\ns5=1\r\n");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], (QStringList{QString(), kSaved, QString()}));

    click(view().action(2));
    session().spend(2);
    session().spend(5);
    click(view().saveButton());

    EXPECT_EQ(dir.read("Data/02_s.dat"), "sg20=15\r\ns1=\r\ns2=\r\ns3=\r\ns4=\r\ns5=\r\n");
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[1], (QStringList{QString(), kSaved, QString()}));
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_F(SaveTest, SceneOneIsRefusedAndTheSlotKeepsItsBytes)
{
    // The first line ends in a bare LF, so a rewrite with uniform CRLF ends would show even if no
    // value changed.
    const std::string before = "sg20=7\ns2=1\r\n";
    slot(before);
    descriptor(1, {});
    start(1);
    session().grant(4);

    click(view().saveButton());

    EXPECT_EQ(dir.read("Data/02_s.dat"), before);
    EXPECT_EQ(sessionView(session()).saveSlot().ValueOf("sg20"), "7");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], (QStringList{QString(), kRefused, QString()}));
    // "Ok" emptied the line again.
    EXPECT_TRUE(messageView().line(2).isEmpty());
}

TEST_F(SaveTest, SlotThatCannotBeWrittenShowsTheErrorAndNoNotice)
{
    slot("sg20=1\r\n");
    descriptor(5, {});
    start(5);
    // Removed only after start(), so the record is already loaded and only the write can fail.
    std::filesystem::remove("Data/02_s.dat");
    std::filesystem::create_directory("Data/02_s.dat"); // a folder stands where the file goes

    click(view().saveButton());

    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes()[0].startsWith(QStringLiteral("Cannot create file \""))) << errorBoxes()[0].toStdString();
    EXPECT_TRUE(modals.messages.empty());
    // The record in memory already holds the new scene: a later save can try again.
    EXPECT_EQ(sessionView(session()).saveSlot().ValueOf("sg20"), "5");
    EXPECT_TRUE(sceneWindow()->isVisible());
}
