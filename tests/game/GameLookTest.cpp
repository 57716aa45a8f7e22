// Reading the game folder's own look, without a window: which files count as
// given and which addresses the game opens.
#include "TestSupport.h"

#include "game/GameFiles.h"
#include "game/GameLook.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kel::test;
namespace gf = kel::gamefiles;

TEST(GameLook, ReadsEachPartTheFolderGives)
{
    ScratchDir dir;
    // The keys come in mixed case and two values have blanks around them: names must match in any
    // case, and " Маяк " must be read as "Маяк".
    dir.write(gf::kGameInfo, cp1251("title= Маяк \r\nAUTHOR=Анна\r\nMail=mailto:anna@example.org\r\nWeb=https://a.example.org/x\r\n"
                                    "Tool=Сделано в блокноте\r\nplace= г. Тверь\r\nYEAR=2027-2028\r\n"));
    // The empty line between the two texts is kept, while those at the end are dropped, so three
    // lines remain.
    dir.write(gf::kIntroText, cp1251("Первая строка\r\n\r\nТретья строка\r\n\r\n\r\n"));
    dir.write(gf::kHelpText, cp1251("Помощь\r\n"));
    // These bytes are no real picture, yet the file counts as given: reading the look does not
    // decode it.
    dir.write(gf::kMenuPicture, "png bytes");
    const kel::GameLook look = kel::readGameLook();
    EXPECT_TRUE(look.info);
    EXPECT_EQ(look.title, QStringLiteral("Маяк"));
    EXPECT_EQ(look.author, QStringLiteral("Анна"));
    EXPECT_EQ(look.mailLink, QStringLiteral("mailto:anna@example.org"));
    EXPECT_EQ(look.webLink, QStringLiteral("https://a.example.org/x"));
    EXPECT_EQ(look.tool, QStringLiteral("Сделано в блокноте"));
    EXPECT_EQ(look.place, QStringLiteral("г. Тверь"));
    EXPECT_EQ(look.year, QStringLiteral("2027-2028"));
    EXPECT_EQ(look.introLines, (QStringList{QStringLiteral("Первая строка"), QString(), QStringLiteral("Третья строка")}));
    EXPECT_EQ(look.helpText, QStringLiteral("Помощь"));
    EXPECT_EQ(look.menuPicture, QString::fromLatin1(gf::kMenuPicture));
    // A picture the folder lacks leaves its path empty.
    EXPECT_TRUE(look.splashPicture.isEmpty());
    EXPECT_TRUE(look.introPicture.isEmpty());
    EXPECT_TRUE(look.finalStrip.isEmpty());
}

TEST(GameLook, FilesThatAreNotTextsOfTheGameCountAsNotGiven)
{
    ScratchDir dir;
    // One byte over the limit, and otherwise plain letters, so only the size can be the reason for
    // refusing it.
    dir.write(gf::kIntroText, std::string(std::size_t(kel::kLookTextLimit) + 1, 'a'));   // too big
    dir.write(gf::kHelpText, "");                                                        // empty
    // A folder under the file's name exists too, so a check for mere existence would wrongly take
    // it as given.
    std::filesystem::create_directories(gf::kGameInfo);                                  // a folder
    std::filesystem::create_directories(gf::kSplashPicture);
    dir.write(gf::kFinalStrip, "");
    const kel::GameLook look = kel::readGameLook();
    EXPECT_FALSE(look.info);
    EXPECT_TRUE(look.title.isEmpty());
    EXPECT_TRUE(look.introLines.isEmpty());
    EXPECT_TRUE(look.helpText.isEmpty());
    EXPECT_TRUE(look.splashPicture.isEmpty());
    EXPECT_TRUE(look.finalStrip.isEmpty());
}

TEST(GameLook, OnlyMailAndHttpsAddressesAreOpened)
{
    const struct {
        const char* given;
        const char* mail;
        const char* web;
    } cases[] = {
        {"anna@example.org", "mailto:anna@example.org", ""},
        {" MAILTO:anna@example.org ", "mailto:anna@example.org", ""},
        {"https://example.org/game", "", "https://example.org/game"},
        {"HTTPS://example.org", "", "HTTPS://example.org"},
        {"http://example.org", "", ""},
        {"file:///etc/passwd", "", ""},
        {"javascript:alert(1)", "", ""},
        {"mailto:anna@example.org?subject=x", "", ""},
        {"anna@example", "", ""},
        {"https://", "", ""},
        {"", "", ""},
    };
    // Each address goes through both functions, so a good mail address must also be refused as a
    // web link, and the other way round.
    for (const auto& c : cases) {
        EXPECT_EQ(kel::mailLinkOf(QString::fromUtf8(c.given)), QString::fromUtf8(c.mail)) << c.given;
        EXPECT_EQ(kel::webLinkOf(QString::fromUtf8(c.given)), QString::fromUtf8(c.web)) << c.given;
    }
}
