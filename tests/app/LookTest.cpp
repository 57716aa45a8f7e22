// The game around the scenes as its folder gives it: the title, the intro's
// lines and picture, the help text, the credits, the splash and menu
// backgrounds and the final strip; the built-in ones without them, and in place
// of a picture that is damaged or of another size.
#include "ShellFixture.h"
#include "ShellViews.h"
#include "SceneWindowView.h"
#include "WindowViews.h"
#include "JpegMaker.h"

#include "game/GameFiles.h"
#include "platform/App.h"
#include "present/StoredOutline.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>

using namespace kel::test;
namespace gf = kel::gamefiles;

namespace {

std::string pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A shaped background: magenta (the key) around a dark-green rounded plate
// inset by `inset` pixels.
QImage shapedPicture(QSize size, int inset)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 40));
    p.drawRoundedRect(QRect(QPoint(inset, inset), size - QSize(2 * inset, 2 * inset)), 30, 30);
    return image;
}

// A final strip: eleven frames of a colour of their own over a white key row.
QImage stripPicture()
{
    QImage image(2193, 171, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int f = 0; f < 11; ++f)
        p.fillRect(f * 199 + 20, 20, 150, 130, QColor(10 * f, 200, 255 - 20 * f));
    return image;
}

QStringList builtInLines(const char* resource)
{
    QFile f(QString::fromLatin1(resource));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).trimmed().split(QLatin1Char('\n'));
}

class LookTest : public ShellTest {
protected:
    void TearDown() override
    {
        ShellTest::TearDown();
        // The next game reads its own folder; the title is the process's.
        kel::setApplicationTitle(QStringLiteral("Kelvarra"));
    }

    void writeLook()
    {
        dir.write(gf::kGameInfo, cp1251("Title=Маяк\r\nAuthor=Анна Северова\r\nMail=anna@example.org\r\n"
                                        "Web=https://lighthouse.example.org/\r\nTool=Сделано в блокноте\r\n"
                                        "Place=пос. Маячный\r\nYear=2027 г.\r\n"));
        dir.write(gf::kIntroText, cp1251("Ночь на мысу.\r\nФонарь погас.\r\nВы поднимаетесь по лестнице.\r\n"));
        dir.write(gf::kIntroPicture, makeJpeg(300, 164, JpegKind::Rgb, [](int x, int y) {
            return std::vector<unsigned char>{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90};
        }));
        dir.write(gf::kHelpText, cp1251("Как играть\r\n\r\nЧитайте и выбирайте.\r\n"));
        dir.write(gf::kSplashPicture, pngBytes(shapedPicture({508, 200}, 40)));
        dir.write(gf::kMenuPicture, pngBytes(shapedPicture({724, 571}, 3)));
        dir.write(gf::kFinalStrip, pngBytes(stripPicture()));
    }
};

} // namespace

TEST_F(LookTest, TheFoldersOwnLookReplacesTheBuiltInOne)
{
    writeGame("Sound=0\r\nShowLnk=1\r\n");
    writeLook();
    createWindows();
    runSplashTimer();
    ASSERT_TRUE(menuWindow()->isVisible());

    // The title: task bar, every window, the scene window's bar, the credits.
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Маяк"));
    for (QWidget* w : std::initializer_list<QWidget*>{splashWindow(), menuWindow(), messageWindow(), sceneWindow(),
                                                      inventoryWindow(), helpWindow()})
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Маяк")) << w->objectName().toStdString();
    EXPECT_EQ(view().title(), QStringLiteral("Маяк"));
    EXPECT_EQ(helpView().credits(),
              (QStringList{QStringLiteral("\"МАЯК\""), QStringLiteral("Автор и разработчик программы:"),
                           QStringLiteral("Анна Северова"), QStringLiteral("Написать мне:"),
                           QStringLiteral("anna@example.org"), QStringLiteral("Скачать ещё программ:"),
                           QStringLiteral("https://lighthouse.example.org/"), QStringLiteral("Сделано в блокноте"),
                           QStringLiteral("Версия: 1.0"), QStringLiteral("пос. Маячный"), QStringLiteral("2027 г.")}));
    EXPECT_EQ(helpView().mailLink(), QStringLiteral("mailto:anna@example.org"));

    // The intro and the help.
    EXPECT_EQ(menuView().introText()->toPlainText().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Ночь на мысу."), QStringLiteral("Фонарь погас."),
                           QStringLiteral("Вы поднимаетесь по лестнице.")}));
    EXPECT_EQ(menuView().introPicture()->bitmap().size(), QSize(300, 164));
    EXPECT_EQ(helpView().helpText()->toPlainText(), QStringLiteral("Как играть\n\nЧитайте и выбирайте."));

    // The shaped windows are cut to the folder's pictures: the key around the plate is outside.
    for (QWidget* w : {static_cast<QWidget*>(splashWindow()), static_cast<QWidget*>(menuWindow())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(w->mask().isEmpty());
        EXPECT_EQ(w->mask(), kel::pictureOutline(w == menuWindow() ? QString::fromLatin1(gf::kMenuPicture)
                                                                    : QString::fromLatin1(gf::kSplashPicture)));
        EXPECT_TRUE(w->mask().contains(QPoint(w->width() / 2, w->height() / 2)));
    }
    EXPECT_FALSE(splashWindow()->mask().contains(QPoint(20, 100)));
    const QImage menuShot = menuView().background()->grab().toImage();
    EXPECT_EQ(QColor(menuShot.pixel(100, 100)), QColor(20, 90, 40));

    // The final scene's strip.
    const QImage& strip = view().spriteStrip().image();
    ASSERT_EQ(strip.size(), QSize(2193, 171));
    EXPECT_EQ(QColor(strip.pixel(199 * 3 + 60, 60)), QColor(30, 200, 195));
}

TEST_F(LookTest, AFolderWithoutItShowsTheBuiltInLook)
{
    writeGame("Sound=0\r\nShowLnk=1\r\n");
    createWindows();
    runSplashTimer();
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Kelvarra"));
    EXPECT_EQ(menuWindow()->windowTitle(), QStringLiteral("Kelvarra"));
    EXPECT_EQ(view().title(), QStringLiteral("Kelvarra"));
    EXPECT_EQ(helpView().credits(),
              (QStringList{QStringLiteral("\"KELVARRA\""), QStringLiteral("Автор и разработчик программы:"),
                           QStringLiteral("Kelvarra Team"), QStringLiteral("Написать мне:"),
                           QStringLiteral(KEL_CONTACT_MAIL), QStringLiteral("Скачать ещё программ:"),
                           QStringLiteral(KEL_WEB_ADDRESS), QStringLiteral("Сделано на C++ и Qt 6"),
                           QStringLiteral("Версия: 1.0"), QStringLiteral("г. Петрозаводск"), QStringLiteral("2026 г.")}));
    EXPECT_EQ(helpView().mailLink(), QStringLiteral("mailto:" KEL_CONTACT_MAIL));
    EXPECT_EQ(menuView().introText()->toPlainText().split(QLatin1Char('\n')), builtInLines(":/assets/intro.txt"));
    EXPECT_EQ(menuView().introPicture()->bitmap().size(), QSize(600, 328));
    EXPECT_EQ(menuWindow()->mask(), kel::pictureOutline(QStringLiteral(":/assets/menu.png")));
    EXPECT_EQ(splashWindow()->mask(), kel::pictureOutline(QStringLiteral(":/assets/splash.png")));
    EXPECT_EQ(view().spriteStrip().image().size(), QSize(2193, 171));
}

// A picture that cannot be shown as the built-in one is shown is left aside:
// damaged, cut short, of another size, or a folder in its place.
TEST_F(LookTest, PicturesThatCannotTakeTheBuiltInPlaceAreLeftAside)
{
    writeGame();
    dir.write(gf::kSplashPicture, "\x89PNG\r\n\x1a\n not a picture");
    dir.write(gf::kMenuPicture, pngBytes(shapedPicture({700, 571}, 3)));
    dir.write(gf::kFinalStrip, pngBytes(stripPicture()).substr(0, 40));
    std::filesystem::create_directories(gf::kIntroPicture);
    createWindows();
    runSplashTimer();
    ASSERT_TRUE(menuWindow()->isVisible());
    EXPECT_EQ(splashWindow()->mask(), kel::pictureOutline(QStringLiteral(":/assets/splash.png")));
    EXPECT_EQ(menuWindow()->mask(), kel::pictureOutline(QStringLiteral(":/assets/menu.png")));
    EXPECT_EQ(menuView().introPicture()->bitmap().size(), QSize(600, 328));
    EXPECT_EQ(view().spriteStrip().image().size(), QSize(2193, 171));
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join('\n').toStdString();
}

// Credits of a game that names only itself: no author's lines, no links, and
// none of the built-in game's tool, place and year, only the version; an
// address the game would not open is not offered.
TEST_F(LookTest, CreditsShowOnlyWhatTheFolderGivesAndOpensOnlyMailAndHttps)
{
    writeGame("Sound=0\r\nShowLnk=1\r\n");
    dir.write(gf::kGameInfo, "Title=Lighthouse\r\nMail=not an address\r\nWeb=http://lighthouse.example.org\r\n");
    createWindows();
    runSplashTimer();
    EXPECT_EQ(helpView().credits(), (QStringList{QStringLiteral("\"LIGHTHOUSE\""), {}, {}, {}, {}, {}, {}, {},
                                                 QStringLiteral("Версия: 1.0"), {}, {}}));
    EXPECT_FALSE(helpView().linksCaptionShown());
    EXPECT_EQ(view().title(), QStringLiteral("Lighthouse"));
}
