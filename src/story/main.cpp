// kelstory: builds a game folder from the story source, checks a game folder,
// and draws the map of its scenes; starts a new story and tries a game from
// any scene.
#include "New.h"
#include "Play.h"
#include "Plural.h"
#include "Story.h"
#include "StoryFolder.h"
#include "Warnings.h"

#include "platform/App.h"
#include "platform/Errors.h"
#include "platform/QuietWarnings.h"

#include <QCoreApplication>
#include <QApplication>
#include <memory>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Draws a placeholder picture for each scene without one.
constexpr const char* kPlaceholderOption = "--placeholder-pictures";

// Shared by help(), which prints it on standard output, and usage(), which prints it on standard
// error, so the two cannot drift apart.
constexpr const char* kSynopsis =
    "Usage: kelstory COMMAND ARGUMENT...\n"
    "  or:  kelstory --help | --version\n";

// The whole help, on standard output.
void help()
{
    std::fputs(kSynopsis, stdout);
    std::fputs("Build, check and try the game folders of Kelvarra stories.\n"
               "\n"
               "Commands:\n"
               "  build [--placeholder-pictures] <story-dir> <game-dir>\n"
               "                                   write a game folder from the story source; every\n"
               "                                   missing picture and sound is named at once; with\n"
               "                                   --placeholder-pictures a scene without a picture gets\n"
               "                                   one showing its title, drawn into the story's\n"
               "                                   media/pictures as \"kelstory new\" draws them\n"
               "  check <dir>                      say what is wrong in a story or a game folder (exit\n"
               "                                   status 1 if anything is); warnings leave the status\n"
               "                                   alone\n"
               "  map <dir> <out.dot>              draw scenes, actions and item uses as Graphviz DOT,\n"
               "                                   and as SVG too when dot (graphviz) is installed\n"
               "  path <dir>                       print a shortest winning way (using every item the\n"
               "                                   story gives and accepts, if there is one)\n"
               "  new <dir>                        start a story: three scenes, an item, the ending,\n"
               "                                   placeholder pictures, and sounds made with lame\n"
               "  play <game-dir> --from <scene> [--items 1,3]\n"
               "                                   play from that scene (\"Загрузить игру\") with\n"
               "                                   those items held, in a folder of its own\n"
               "  play <story-dir> --watch [--from <scene>] [--items 1,3]\n"
               "                                   build the story into a folder of its own and play\n"
               "                                   it; each change to story.txt or its media is built\n"
               "                                   again and shows at the next scene; a build that\n"
               "                                   fails is told here and the last good one stays\n"
               "\n"
               "For check, map and path, <dir> is a story folder (holding story.txt) or a game\n"
               "folder (holding Scripts/). A story folder is built into a temporary folder and\n"
               "left untouched; what is found is told by story.txt's lines, with the actions\n"
               "numbered as written.\n"
               "\n"
               "Options:\n"
               "  --help     show this text and end (after a command: that command's usage)\n"
               "  --version  show the version and end\n",
               stdout);
}

// One command's usage: its synopsis, what it does and its options, for
// "kelstory COMMAND --help".
struct Option {
    const char* name;
    // True makes answerOrRefuse() step over the word after the option, so a value that begins with
    // "-" is not refused as an unknown option.
    bool takesValue;
};
// The table drives only the lookup by name, the answer to --help and the refusal of unknown
// options. Running a command is a separate chain of comparisons in main(), so a new command needs
// an entry here and a branch there. With the branch alone it would run, but without its own --help
// and without the option check.
struct Command {
    const char* name;
    const char* synopsis;        // the "Usage:" lines
    const char* text;            // what it does, and its options
    // Only the options peculiar to the command: --help and -h are left out because
    // answerOrRefuse() handles them before it looks here.
    std::vector<Option> options;
};

const std::vector<Command>& commands()
{
    // Static, because commandNamed() hands out pointers into this vector that main() keeps using.
    // It is built on the first call and must not be changed afterwards.
    static const std::vector<Command> all = {
        {"build", "Usage: kelstory build [--placeholder-pictures] <story-dir> <game-dir>\n",
         "Write a game folder from the story source (story.txt and media/). Every\n"
         "missing picture and sound is named at once, and then nothing is written.\n"
         "The folder written is then checked as \"kelstory check\" checks a game\n"
         "folder: each error and warning it finds is told on standard error in the\n"
         "check's words, and any error makes the exit status 1 (the folder stays\n"
         "written, to be looked at).\n"
         "\n"
         "Options:\n"
         "  --placeholder-pictures  a scene without a picture gets one showing its\n"
         "                          title, drawn into the story's media/pictures as\n"
         "                          \"kelstory new\" draws them\n"
         "  -h, --help              show this text and end\n",
         {{kPlaceholderOption, false}}},
        {"check", "Usage: kelstory check <dir>\n",
         "Say what is wrong in a story folder (holding story.txt) or a game folder\n"
         "(holding Scripts/): the errors, then the warnings. The exit status is 1 if\n"
         "there is an error; warnings leave it alone. A story folder is built into a\n"
         "temporary folder and left untouched; what is found is told by story.txt's\n"
         "lines, with the actions numbered as written.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text and end\n",
         {}},
        {"map", "Usage: kelstory map <dir> <out.dot>\n",
         "Draw the scenes, actions and item uses of a story or a game folder as\n"
         "Graphviz DOT into <out.dot>, and as SVG beside it (<out>.svg) too when dot\n"
         "(graphviz) is installed.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text and end\n",
         {}},
        {"path", "Usage: kelstory path <dir>\n",
         "Print a shortest winning way through a story or a game folder, using every\n"
         "item the story gives and accepts if there is such a way (else a shortest\n"
         "way, with a note on standard error). The exit status is 1 if no way leads\n"
         "to the end.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text and end\n",
         {}},
        {"new", "Usage: kelstory new <dir>\n",
         "Start a story in <dir> (a new or an empty folder): three scenes, an item,\n"
         "the ending, placeholder pictures, and sounds made with lame.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text and end\n",
         {}},
        {"play", "Usage: kelstory play <game-dir> --from <scene> [--items 1,3]\n"
                 "  or:  kelstory play <story-dir> --watch [--from <scene>] [--items 1,3]\n",
         "Play a game from a scene, as \"Загрузить игру\" opens it, with those items\n"
         "held, in a folder of its own; the game folder is not touched. With --watch\n"
         "the story is built into a folder of its own and played; each change to\n"
         "story.txt or its media is built again and shows at the next scene; a build\n"
         "that fails is told here and the last good one stays.\n"
         "\n"
         "Options:\n"
         "  --from <scene>     the scene to start in (scene 1: a new game)\n"
         "  --items <numbers>  the items held, 1 to 5, separated by commas\n"
         "  --watch            build the story folder and build it again on each change\n"
         "  -h, --help         show this text and end\n",
         {{"--from", true}, {"--items", true}, {"--watch", false}}},
    };
    return all;
}

// An exact match on the whole word. A null result is not refused at once: main() carries on
// without a command, matches no branch and ends in usage() with status 2.
const Command* commandNamed(std::string_view name)
{
    for (const Command& c : commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

bool isHelp(std::string_view a) { return a == "--help" || a == "-h"; }

// A command's own answer to --help, and its refusal of a word that looks like
// an option but is none of its own (such a word is never taken for a folder
// name: "./-x" names a folder "-x"). Returns the exit status, or -1 to go on.
int answerOrRefuse(const Command& c, int argc, char** argv)
{
    // Help is looked for in a pass of its own, so it wins wherever it stands: after an unknown
    // option, or even in the place of a value, as in "play g --from -h". Counting starts at 2
    // because argv[1] is the command's name.
    for (int i = 2; i < argc; ++i)
        if (isHelp(argv[i])) {
            std::fputs(c.synopsis, stdout);
            std::fputs(c.text, stdout);
            return 0;
        }
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        // The test for an empty word has to come first, since a[0] may not be read on an empty
        // view. A lone "-" does not pass as a folder name; it goes on to be refused below.
        if (a.empty() || a[0] != '-')
            continue;
        const Option* known = nullptr;
        // The whole word must equal the name, so "--from=3" does not count as --from and is
        // refused; the value has to be a word of its own.
        for (const Option& o : c.options)
            if (a == o.name)
                known = &o;
        if (!known) {
            std::fprintf(stderr, "kelstory: %s: unknown option %s (a folder whose name begins with \"-\" is given as ./%s)\n",
                         c.name, argv[i], argv[i]);
            std::fprintf(stderr, "%sTry 'kelstory %s --help' for more.\n", c.synopsis, c.name);
            return 2;
        }
        // In "play g --from -1 --items 2" the "-1" is stepped over and the loop goes on at
        // --items. If the value is missing, the index runs past argc and the loop just ends,
        // leaving the lack to the command's own parsing.
        if (known->takesValue)
            ++i;   // its value may begin with "-"; the command itself judges it
    }
    // Negative so that it cannot be mistaken for an exit status: 0 means the help was shown, 2
    // that a word was refused.
    return -1;
}

// A command line that is not understood: the synopsis on standard error.
int usage()
{
    std::fputs(kSynopsis, stderr);
    std::fputs("Try 'kelstory --help' for more.\n", stderr);
    return 2;
}

// Adds the newline itself, so callers pass a line without one. The text goes out as UTF-8 whatever
// the locale is.
void say(const QString& s)
{
    std::fputs(s.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// The game folder a command looks at: the folder itself, or one built from the
// story in a temporary folder.
struct Looked {
    // Null for a game folder. tell() and load() both choose by this, and for a story `game` is the
    // path this object gave, so the two must be set and kept together.
    std::unique_ptr<kel::story::StoryFolder> story;
    std::string game;
    QString tell(const QString& finding) const { return story ? story->inSourceTerms(finding) : finding; }
    kel::story::Game load() const { return story ? story->load() : kel::story::loadGame(game); }
};

// Only a story folder is built; everything else, a folder of neither kind included, is taken as a
// game folder and left for the later steps to judge. A story that does not build comes out as a
// kel::Error, which "check" catches separately from the other commands.
Looked look(const QString& dir)
{
    using namespace kel::story;
    Looked l;
    if (folderKind(dir.toStdString()) == FolderKind::Story) {
        l.story = std::make_unique<StoryFolder>(dir.toStdString());
        l.game = l.story->gameDir();
    } else {
        l.game = dir.toStdString();
    }
    return l;
}

// What the check finds in a game folder, each in the words "kelstory check"
// uses: the errors, then the warnings (which leave the exit status alone).
struct Findings {
    QStringList errors, warnings;
};

// Needs a QApplication to exist, because storyWarnings() does; a command that calls this must
// therefore be among the `gui` ones in main().
Findings findings(const Looked& l)
{
    using namespace kel::story;
    Findings f;
    for (const QString& p : checkGame(l.game))
        f.errors << l.tell(p);
    // The finding is put into the story's terms before the prefix is added, so inSourceTerms()
    // gets the text just as storyWarnings() worded it.
    for (const QString& w : storyWarnings(l.game))
        f.warnings << QStringLiteral("warning: ") + l.tell(w);
    return f;
}

} // namespace

// The order matters: plain --help and --version are answered first, then the command's own --help
// and bad options from the raw argv, and only then is a Qt application made. So help needs no
// application, and a word such as "-platform" is refused before Qt could take it as its own. After
// that one branch runs the command. In the branches here, status 1 means that something failed or
// was found wrong, and 2 that the command line was not understood.
int main(int argc, char** argv)
{
    // The toolkit's note on a missing runtime folder would stand among the tool's own lines.
    kel::quietRuntimeFolderWarnings();
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        help();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kelstory %s\n", KEL_VERSION);
        return 0;
    }
    // The count is tested first because argv[1] is null when there are no arguments, and a
    // string_view cannot be made from null.
    const Command* command = argc >= 2 ? commandNamed(argv[1]) : nullptr;
    if (command) {
        const int answered = answerOrRefuse(*command, argc, argv);
        if (answered >= 0)
            return answered;
    }
    // Drawing pictures and measuring text need fonts: a GUI application on the
    // window-less platform, which needs no display. "build" checks the folder
    // it wrote as "check" does. The other commands (and "play", whose program
    // gets the caller's display settings untouched) do without.
    const std::string name = command ? command->name : "";
    const bool gui = name == "new" || name == "check" || name == "build";
    // Must be set before the QApplication is constructed, since Qt picks its platform plugin
    // there. It replaces any value the caller had set.
    if (gui)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (gui)
        app = std::make_unique<QApplication>(argc, argv);   // the check lays texts out in the game's widgets
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    if (gui)
        kel::initApplication();
    const QStringList a = app->arguments();
    // Each command takes at least one argument, so "kelstory" or "kelstory check" alone ends here.
    // The branches below rely on this when they read a[1] and a[2].
    if (a.size() < 3)
        return usage();
    using namespace kel::story;
    try {
        if (a[1] == u"new" && a.size() == 3) {
            const QString note = newStory(a[2].toStdString());
            // The single arg() fills both places marked %1, so the folder is named twice.
            say(QStringLiteral("%1: a new story; build it with: kelstory build %1 <game-dir>").arg(a[2]));
            if (!note.isEmpty())
                say(note);
            return 0;
        }
        if (a[1] == u"play") {
            const PlayRequest r = parsePlayArguments(a.mid(2));
            return play(r, programBesideTool(QCoreApplication::applicationDirPath().toStdString()));
        }
        if (a[1] == u"build") {
            QStringList args = a.mid(2);
            // removeAll() takes the option out wherever it stands and however often it was given,
            // so "build s --placeholder-pictures g" leaves just s and g for the count below.
            const bool placeholders = args.removeAll(QString::fromLatin1(kPlaceholderOption)) > 0;
            if (args.size() != 2 || args[0].startsWith(u'-') || args[1].startsWith(u'-'))
                return usage();
            const QStringList drawn = buildGame(args[0].toStdString(), args[1].toStdString(),
                                                placeholders ? MissingPictures::DrawPlaceholders : MissingPictures::Fail);
            for (const QString& file : drawn)
                say(QStringLiteral("%1: a placeholder picture drawn; the scene had none").arg(file));
            // The folder written is checked as "check" checks it; it stays written either way.
            Looked l;
            // `story` stays null on purpose: the findings are told in the game folder's own terms,
            // whereas "check" on the story folder would tell them by the lines of story.txt.
            l.game = args[1].toStdString();
            const Findings f = findings(l);
            for (const QString& line : f.errors + f.warnings)
                std::fprintf(stderr, "kelstory: %s\n", line.toUtf8().constData());
            if (f.errors.isEmpty())
                return 0;
            std::fprintf(stderr, "kelstory: %s: written, but the check finds %s in it\n", args[1].toUtf8().constData(),
                         countOf(f.errors.size(), QStringLiteral("error"), QStringLiteral("errors")).toUtf8().constData());
            return 1;
        }
        if (a[1] == u"check" && a.size() == 3) {
            folderKind(a[2].toStdString());   // neither kind: said on standard error
            // Declared outside the inner try so that it outlives it: the folder built from a story
            // has to be there while findings() reads it.
            Looked l;
            try {
                // Only the building is inside this try. Its errors are the result asked for, so
                // they go to standard output without a prefix; an error thrown later, by
                // findings(), reaches the outer handler and standard error instead.
                l = look(a[2]);
            } catch (const kel::Error& e) {
                // A story that does not build: what the build found is the check's finding.
                for (const QString& line : e.message().split(u'\n'))
                    say(line);
                return 1;
            }
            const Findings f = findings(l);
            for (const QString& line : f.errors + f.warnings)
                say(line);
            // Warnings do not prevent this line; their number is added in brackets. Both texts go
            // into one arg() call, so a "%2" in the folder's name is not taken for a place to
            // fill.
            if (f.errors.isEmpty())
                say(QStringLiteral("%1: the game is sound%2").arg(a[2],
                        f.warnings.isEmpty() ? QString()
                                             : QStringLiteral(" (%1)").arg(countOf(f.warnings.size(), QStringLiteral("warning"),
                                                                                   QStringLiteral("warnings")))));
            return f.errors.isEmpty() ? 0 : 1;
        }
        if (a[1] == u"map" && a.size() == 4) {
            // The Looked is a temporary that ends with this statement, and its StoryFolder with
            // it, so the Game has to be complete by then. Loading also comes before the output is
            // opened: if it fails, an existing map file is not truncated.
            const Game g = look(a[2]).load();
            QFile f(a[3]);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw kel::Error(QStringLiteral("%1: cannot be written").arg(a[3]));
            f.write(mapDot(g).toUtf8());
            // Closing writes out what is still buffered; dot is another process and would
            // otherwise read an incomplete file.
            f.close();
            // Empty when dot is not on the PATH. The DOT file alone is then the result, and the
            // status is still 0.
            const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
#ifdef _WIN32
            // Graphviz is seldom there: say what draws the picture.
            if (dot.isEmpty())
                std::fprintf(stderr, "kelstory: %s written; for a picture of it (SVG) install Graphviz and put the "
                                     "folder holding dot.exe on the PATH\n", a[3].toUtf8().constData());
#endif
            if (!dot.isEmpty()) {
                QString svg = a[3];
                // "out.dot" gives "out.svg", while a name with another ending keeps it: "out.gv"
                // gives "out.gv.svg".
                if (svg.endsWith(QStringLiteral(".dot")))
                    svg.chop(4);
                svg += QStringLiteral(".svg");
                // Waits for dot to end. The arguments go as a list without a shell, so spaces in
                // the paths do no harm. A dot that cannot be started or crashes gives a negative
                // result, which counts as failure too; the DOT file stays written.
                if (QProcess::execute(dot, {QStringLiteral("-Tsvg"), a[3], QStringLiteral("-o"), svg}) != 0)
                    throw kel::Error(QStringLiteral("%1: dot could not draw it").arg(svg));
            }
            return 0;
        }
        if (a[1] == u"path" && a.size() == 3) {
            const Game g = look(a[2]).load();
            // The items the story gives and accepts somewhere: a way using them all is shown if there is one.
            int given = 0, accepted = 0;
            for (const auto& [n, s] : g.scenes) {
                // Item k is bit k-1, so item 3 adds 4. Zero means no item and must not reach the
                // shift, which would be by -1. Or-ing lets several scenes give the same item.
                given |= s.gives ? 1 << (s.gives - 1) : 0;
                accepted |= s.accepts ? 1 << (s.accepts - 1) : 0;
            }
            // An item counts only if it is on both sides. With items 1, 2 and 3 given (7) and 2, 3
            // and 4 accepted (14) this is 6, items 2 and 3; asking for the others would rule out
            // every way.
            const int items = given & accepted;
            auto path = winningPath(g, items);
            if (!path) {
                // The second search asks for no items, so it fails only if the end cannot be
                // reached at all. Otherwise its way is printed below and the status stays 0.
                path = winningPath(g, 0);
                if (!path) {
                    say(QStringLiteral("no way leads to scene %1").arg(kFinalScene));
                    return 1;
                }
                QStringList names;
                // Turns the bits back into item numbers for the note: 6 gives "2, 3".
                for (int k = 1; k <= kItemCount; ++k)
                    if (items & (1 << (k - 1)))
                        names << QString::number(k);
                // The note goes to standard error so that standard output holds nothing but the
                // steps. The temporary strings live until fputs() returns, which keeps the pointer
                // from constData() valid.
                std::fputs(items == kAllItems
                               ? "kelstory: no way to the end uses all five items; a shortest way:\n"
                               : QStringLiteral("kelstory: no way to the end uses every item the story gives and "
                                                "accepts (%1); a shortest way:\n")
                                     .arg(names.join(QStringLiteral(", ")))
                                     .toUtf8()
                                     .constData(),
                           stderr);
            }
            // A step from scene 2 to 5 that uses item 3 prints as "2 -> 5  [item 3] " and the
            // caption; without an item the bracket is left out. The caption goes in together with
            // the last other value, so a "%1" inside it stays as written.
            for (const Step& s : *path)
                say(QStringLiteral("%1 -> %2  %3%4").arg(s.from).arg(s.to)
                        .arg(s.item ? QStringLiteral("[item %1] ").arg(s.item) : QString(), s.caption));
            return 0;
        }
    } catch (const kel::Error& e) {
        for (const QString& line : e.message().split(u'\n'))   // everything found wrong, a line each
            std::fprintf(stderr, "kelstory: %s\n", line.toUtf8().constData());
        return 1;
    }
    // Reached by an unknown command and by a known one with the wrong number of words, such as
    // "map" without its output file.
    return usage();
}
