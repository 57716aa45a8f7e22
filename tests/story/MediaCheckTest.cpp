// check opens every picture and sound as the game would and says what each
// file is when the game cannot use it.
#include "SmallStory.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace kel::story;

namespace {

// The picture is encoded into memory through a QBuffer, so no scratch file is needed. Two cases
// share it, one in a picture's place and one in the intro music's.
std::string pngBytes()
{
    QImage img(64, 32, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

TEST(StoryCheckMedia, EachFileTheGameCannotUseIsNamedAsWhatItIs)
{
    struct Case {
        const char* what;
        const char* file;   // in the game folder
        // Gets the bytes the build wrote. The two damaged JPEG cases work from them, the others
        // ignore them and return content of another kind.
        std::function<std::string(const std::string&)> bytes;   // from the file's good bytes
        const char* says;
    };
    // The MIDI bytes hold NULs, so that string is given its length: 4 for MThd, 4 for the header
    // size, 6 of header, 4 for MTrk and 1 last byte make 19. Without it the string would end right
    // after MThd.
    const Case cases[] = {
        {"a JPEG cut short", "Scripts/1-2.scrp", [](const std::string& b) { return b.substr(0, b.size() / 2); },
         "Scripts/1-2.scrp: the JPEG picture is cut short"},
        {"a JPEG whose data breaks off inside", "Scripts/1-2.scrp",
         [](std::string b) {
             // Two bytes replace two, so the file keeps its length and its own ending, unlike the
             // case cut in half. In a 1000-byte file, bytes 600 and 601 change.
             b.replace(b.size() * 3 / 5, 2, "\xFF\xD9", 2);   // an end mark amid the picture's data
             return b;
         },
         "Scripts/1-2.scrp: the JPEG picture decodes only in part: Corrupt JPEG data"},
        {"a PNG under the picture's name", "Scripts/1-2.scrp", [](const std::string&) { return pngBytes(); },
         "Scripts/1-2.scrp: a PNG picture, the game reads only JPEG here"},
        {"a WAV under the sound's name", "Scripts/1-4.scrp", [](const std::string&) { return wavBytes(); },
         "Scripts/1-4.scrp: a WAV sound, the game plays only MP3 here"},
        {"text under the sound's name", "Scripts/1-4.scrp",
         [](const std::string&) { return std::string(4000, 'x'); }, "Scripts/1-4.scrp: not an MP3 sound"},
        {"a PNG as the intro music", "Data/04_s.dat", [](const std::string&) { return pngBytes(); },
         "Data/04_s.dat: a PNG picture, the game plays only MP3 here"},
        {"an MP3 as the menu music", "Data/01_s.dat", [](const std::string&) { return kel::test::readFile("game/Data/03_s.dat"); },
         "Data/01_s.dat: an MP3 sound, the game plays only MIDI here"},
        {"a MIDI header with nothing sound after it", "Data/01_s.dat",
         [](const std::string&) { return std::string("MThd\0\0\0\6\0\1\0\5\1\xE0MTrk\xFF", 19); },
         "Data/01_s.dat: not a MIDI file the game can read"},
    };
    for (const Case& c : cases) {
        kel::test::ScratchDir dir;
        // Scene 1 names a sound so that Scripts/1-4.scrp is there to replace, and its action
        // reaches the ending, so the swapped file is the one thing left to report.
        const std::string game =
            builtStory(dir, scene(1, "sound: bell\naction: Вперёд -> 34\n") + scene(kFinalScene, ""));
        const std::string file = game + "/" + c.file;
        // The inner read finishes before writeFile is entered, so the good bytes are in memory
        // when the same path is overwritten.
        kel::test::writeFile(file, c.bytes(kel::test::readFile(file)));
        const ToolRun r = runTool({QStringLiteral("check"), QString::fromStdString(game)});
        EXPECT_EQ(r.code, 1) << c.what;
        // One line about the file, and no decoder's notes around it.
        EXPECT_EQ(r.out.rfind(c.says, 0), 0u) << c.what << ":\n" << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.what << ":\n" << r.out;
        // Decoder libraries may print to stderr by themselves, which the count of lines in stdout
        // would not show.
        for (const char* chatter : {"Note:", "mpg123", "libjpeg", "fluidsynth"})
            EXPECT_EQ(r.err.find(chatter), std::string::npos) << c.what << ":\n" << r.err;
    }
}
