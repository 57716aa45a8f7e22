// The descriptor's one reader and writer, the items' table and the game
// folder's scene file names.
#include "game/GameFiles.h"
#include "game/Items.h"
#include "game/Scene.h"

#include <gtest/gtest.h>

// The input lines stand in the order the writer uses, so one list serves both directions. Action 3
// has no keys here: its caption and target must read as empty. Key "1" is not an action's target
// but where using the accepted item leads, and "act1" holds the scene's own number.
TEST(SceneDescriptor, ReadsEveryKeyAndWritesTheSameLinesBack)
{
    kel::ValueList v;
    v.setLines({"act1=9", "act2=На мост", "2=8", "act4=Назад", "4=3", "it=2", "usit=5", "1=11", "transp_pc=1"});
    const kel::Scene s = kel::readScene(v);
    EXPECT_EQ(s.self, "9");
    EXPECT_EQ(s.captions[2], "На мост");
    EXPECT_EQ(s.targets[2], "8");
    EXPECT_TRUE(s.captions[3].empty() && s.targets[3].empty());
    EXPECT_EQ(s.targets[4], "3");
    EXPECT_EQ(s.grantedItem(), 2);
    EXPECT_TRUE(s.accepts(5));
    EXPECT_FALSE(s.accepts(2));
    EXPECT_EQ(s.useTarget, "11");
    EXPECT_TRUE(s.transparentPicture);
    // Equal only if the writer keeps this key order and leaves out lines for action 3.
    EXPECT_EQ(kel::sceneLines(s), v.lines());
}

// The value is compared as text with "1"; a space on either side already makes it false.
TEST(SceneDescriptor, TransparencyIsExactlyOne)
{
    for (const auto& [value, transparent] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {" 1", false}, {"1 ", false}, {"", false}}) {
        kel::ValueList v;
        v.setLines({"act1=3", "transp_pc=" + value});
        EXPECT_EQ(kel::readScene(v).transparentPicture, transparent) << value;
    }
}

TEST(SceneFiles, NamesAreReadBackAndOthersRefused)
{
    using kel::gamefiles::ScenePart;
    EXPECT_EQ(kel::gamefiles::scenePath(7, ScenePart::Picture), "Scripts/7-2.scrp");
    struct Row {
        const char* name;
        bool ok;
        int number;
        int part;
    };
    // An accepted name has one to nine digits without a leading zero, a dash and one part digit
    // from 1 to 4. The ten-digit 1234567890 is refused although it would still fit a 32-bit int.
    const Row rows[] = {
        {"7-1.scrp", true, 7, 1},     {"123456789-4.scrp", true, 123456789, 4},
        {"07-1.scrp", false, 0, 0},   {"7-5.scrp", false, 0, 0},
        {"7-0.scrp", false, 0, 0},    {"7-12.scrp", false, 0, 0},
        {"-1.scrp", false, 0, 0},     {"7-1.scr", false, 0, 0},
        {"1234567890-1.scrp", false, 0, 0}, {"a-1.scrp", false, 0, 0},
    };
    for (const Row& r : rows) {
        // These outputs are compared only for accepted names; what they hold after a refusal is
        // left open.
        int n = 0;
        ScenePart p = ScenePart::Descriptor;
        ASSERT_EQ(kel::gamefiles::parseSceneFileName(r.name, n, p), r.ok) << r.name;
        if (r.ok) {
            EXPECT_EQ(n, r.number) << r.name;
            EXPECT_EQ(static_cast<int>(p), r.part) << r.name;
        }
    }
}

TEST(ItemTable, NamesAndRefusals)
{
    struct Row {
        int k;
        const char* name;
        const char* refusal;
    };
    // The refusal needs the accusative, so "Колба" becomes "Колбу" and the sentence cannot be put
    // together from the name. Numbers 0 and 6 lie just outside the range and give empty texts.
    const Row rows[] = {
        {1, "Православный Крест", "Не получается использовать Православный Крест в данном месте"},
        {2, "Колба с жидкостью", "Не получается использовать Колбу с жидкостью в данном месте"},
        {3, "Ключ", "Не получается использовать Ключ в данном месте"},
        {4, "Книга Заклинаний", "Не получается использовать Книгу Заклинаний в данном месте"},
        {5, "Нож", "Не получается использовать Нож в данном месте"},
        {0, "", ""},
        {6, "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(kel::itemName(r.k), QString::fromUtf8(r.name)) << r.k;
        EXPECT_EQ(kel::itemRefusal(r.k), QString::fromUtf8(r.refusal)) << r.k;
    }
}
