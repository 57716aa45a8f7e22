#pragma once
// The story author's side of the game: the readable story source (content/story.txt),
// the game folder written from it, and the checks and graph walks over a game folder.
#include "game/Items.h"
#include "game/Scene.h"
#include "platform/Files.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kel::story {

// Ends the command with a plain message (thrown as kel::Error; the tool's main prints it).
[[noreturn]] void fail(const QString& what);
// A byte string or a path as text for those messages.
inline QString q(const char* s) { return QString::fromUtf8(s); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline QString q(const std::filesystem::path& p) { return kel::files::pathText(p); }
// A path held as text (a QString, or UTF-8 in a std::string) as the file
// system takes it: never std::filesystem::path's own reading of a narrow string,
// which Windows takes byte by byte.
using kel::files::fsPath;

inline constexpr int kFinalScene = kel::kFinalScene;
inline constexpr int kItemCount = kel::kItemCount;
inline constexpr int kAllItems = (1 << kItemCount) - 1;

// The item's name as the inventory shows it (1..5), or "?" for another number.
QString itemName(int item);

// ---- The story source ----------------------------------------------------------

struct SourceAction {
    QString caption;
    int target = 0;
    int line = 0;              // line of its "action:" key
};

struct SourceScene {
    int number = 0;
    int line = 0;              // line of the "=== n" header in the source
    QString title;
    QString picture;           // drawing motif; the file is media/pictures/<nn>.jpg
    QString sound;             // media/sounds/<sound>.mp3; empty: no sound
    bool rtf = false;          // the narrative is written as RTF, else as plain text
    int gives = 0;             // item granted (key it), 0: none
    int accepts = 0;           // item that works here (key usit), 0: none
    int acceptTarget = 0;      // scene reached by using it (key 1)
    std::vector<SourceAction> actions;   // at most three; the author's action 1 is the first
    QStringList paragraphs;    // body text with *bold* and ^colour^ marks
    // Lines of the keys and of the text (0: not given).
    int pictureLine = 0, soundLine = 0, givesLine = 0, acceptsLine = 0, textLine = 0;
};

// One key of the "=== game" block: its value and the line it is written on
// (0: not given).
struct SourceKey {
    QString value;
    int line = 0;
    bool given() const { return line != 0; }
};

// The "=== game" block: the game around the scenes. Each part is optional; what
// is not given stays the game's built-in one.
struct SourceGame {
    int line = 0;              // line of the "=== game" header; 0: no block
    SourceKey title, author, mail, web;
    SourceKey tool, place, year;   // the credits' lines under the links, as written
    SourceKey introPicture;    // a JPEG, relative to the story folder
    SourceKey help;            // a UTF-8 text file, relative to the story folder
    SourceKey splash, menu, strip;   // PNG files, relative to the story folder
    QStringList introLines;    // the block's text, a line a line as written
    std::vector<int> introLineNumbers;   // the source line of each
};

// At most this many intro lines: the intro's text box shows no more.
inline constexpr int kIntroLines = 14;

struct StorySource {
    SourceGame game;
    std::vector<SourceScene> scenes;
};

// Reads the source. Fails with kel::Error "<file>:<line>: <what is wrong>".
StorySource parseStory(const QString& text, const QString& fileName = QStringLiteral("story.txt"));
// The scenes alone.
std::vector<SourceScene> parseSource(const QString& text, const QString& fileName = QStringLiteral("story.txt"));

// Data/game.ini's bytes ("" when the block gives none of its keys) and
// Data/intro.txt's ("" without intro lines), in Windows-1251 with CR LF. A
// character Windows-1251 has no byte for fails naming the file and line.
std::string gameInfoBytes(const SourceGame& g, const QString& fileName = QStringLiteral("story.txt"));
std::string introBytes(const SourceGame& g, const QString& fileName = QStringLiteral("story.txt"));
// The help file (UTF-8, LF or CR LF) as Data/help.txt's bytes. Fails naming the
// file (and line) when it is missing, empty, too big, not UTF-8 text, or holds
// a character Windows-1251 has no byte for.
std::string helpBytes(const std::filesystem::path& file);

// The bytes of a scene's files, in Windows-1251 with CR LF.
std::string descriptorBytes(const SourceScene& s);
std::string narrativeBytes(const SourceScene& s);   // RTF or plain text, by s.rtf
// The marks removed: what a reader of the plain text sees.
QString plainParagraph(const QString& marked);

// The picture file of a scene inside the content folder.
QString picturePath(const QString& contentDir, int scene);

// What the build does with a scene whose picture is missing: fail, or draw a
// placeholder carrying the scene's title into the story's media/pictures.
enum class MissingPictures { Fail, DrawPlaceholders };

// Writes a whole game folder from a content folder (story.txt and media/).
// Fails with kel::Error naming every file that is missing or wrong, a line
// each, before the game folder is touched. Returns the placeholder pictures
// drawn.
QStringList buildGame(const std::string& contentDir, const std::string& gameDir,
                      MissingPictures missing = MissingPictures::Fail);

// ---- A game folder as the program sees it --------------------------------------

struct Link {
    int from = 0;
    QString caption;          // action caption, or the item's name for an item use
    QString targetText;       // the value as written
    int target = 0;           // 0 when the text is not a number
    int item = 0;             // 0 for an action, 1..5 for an item use
};

struct GameScene {
    int number = 0;
    int gives = 0;
    int accepts = 0;
    std::vector<Link> links;  // actions first (2, 3, 4), then the item use
    QString title;            // the narrative's first line, for maps
};

struct Game {
    std::map<int, GameScene> scenes;   // scenes whose descriptor loaded
    QStringList problems;              // everything found wrong, "<file>: <what>"
};

// Reads every Scripts/<n>-1.scrp of the folder. Problems found while reading
// (descriptors that do not load, act1 mismatches) go into Game::problems.
Game loadGame(const std::string& gameDir);

// One move of the player: an action or the use of an item.
struct Step {
    int from = 0;
    int to = 0;
    int item = 0;              // 0: an action
    QString caption{};
};

// What a player can reach from scene 1 with an empty inventory, every scene
// granting its item on each showing and an item use consuming the item.
struct Reach {
    std::map<int, int> heldAt;       // scene -> union of item sets held there (bit k-1: item k)
    bool finalReachable = false;
    std::vector<int> usedAtFinal;    // every set of used items with which scene 34 can be reached
};
Reach reach(const Game& g);

// A shortest way from scene 1 to scene 34 on which the given items are all used.
std::optional<std::vector<Step>> winningPath(const Game& g, int mustUse = kAllItems);

// Graph problems: broken targets, unreachable scenes, no way to the end,
// items accepted where none can be held.
QStringList graphProblems(const Game& g);

// The whole check: descriptors, graph, pictures, narratives, sounds and the
// data files. Empty when the folder is sound.
QStringList checkGame(const std::string& gameDir);

// Graphviz text of scenes, actions and item uses.
QString mapDot(const Game& g);

} // namespace kel::story
