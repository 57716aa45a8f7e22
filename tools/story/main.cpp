// kelstory: builds a game folder from the story source, checks a game folder,
// and draws the map of its scenes.
#include "Story.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Returns the exit code for a wrong command line, so main can return the call itself. The text
// goes to stderr, leaving stdout to results.
int usage()
{
    std::fputs("usage:\n"
               "  kelstory build <content-dir> <game-dir>   write a game folder from the story source\n"
               "  kelstory check <game-dir>                 say what is wrong in a game folder\n"
               "  kelstory map <game-dir> <out.dot>         draw scenes, actions and item uses (DOT, SVG)\n"
               "  kelstory path <game-dir>                  print a shortest winning way\n",
               stderr);
    return 2;
}

// Writes UTF-8 whatever the locale.
void say(const QString& s)
{
    std::fputs(s.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

// Each command is matched by its word and exact argument count and returns from its own branch;
// whatever matches none falls through to usage. Exit codes are 0 for success, 1 for problems found
// or a kel::Error, and 2 for wrong usage.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The shortest command has three entries, program name included, so a[1] and a[2] exist below.
    if (a.size() < 3)
        return usage();
    using namespace kel::story;
    try {
        if (a[1] == u"build" && a.size() == 4) {
            buildGame(a[2].toStdString(), a[3].toStdString());
            return 0;
        }
        if (a[1] == u"check" && a.size() == 3) {
            const QStringList problems = checkGame(a[2].toStdString());
            for (const QString& p : problems)
                say(p);
            if (problems.isEmpty())
                say(QStringLiteral("%1: the game is sound").arg(a[2]));
            return problems.isEmpty() ? 0 : 1;
        }
        if (a[1] == u"map" && a.size() == 4) {
            const Game g = loadGame(a[2].toStdString());
            QFile f(a[3]);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw kel::Error(QStringLiteral("%1: cannot be written").arg(a[3]));
            f.write(mapDot(g).toUtf8());
            // Closed before dot runs, so that dot finds the buffered text on disk.
            f.close();
            const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
            // The SVG is an extra: without dot installed the command still succeeds with the DOT
            // file alone.
            if (!dot.isEmpty()) {
                QString svg = a[3];
                // "map.dot" gives "map.svg", and "map" gives "map.svg" too.
                if (svg.endsWith(QStringLiteral(".dot")))
                    svg.chop(4);
                svg += QStringLiteral(".svg");
                // A dot that cannot be started gives a negative result, so this covers that as
                // well as a failed drawing.
                if (QProcess::execute(dot, {QStringLiteral("-Tsvg"), a[3], QStringLiteral("-o"), svg}) != 0)
                    throw kel::Error(QStringLiteral("%1: dot could not draw it").arg(svg));
            }
            return 0;
        }
        if (a[1] == u"path" && a.size() == 3) {
            const Game g = loadGame(a[2].toStdString());
            const auto path = winningPath(g);
            if (!path) {
                say(QStringLiteral("no way to scene %1 uses all five items").arg(kFinalScene));
                return 1;
            }
            // Item 0 marks a step that uses no item. A step from 2 to 5 with item 3 prints "2 -> 5
            // [item 3] " and the caption. The last two texts go in by one arg call, so a "%1"
            // within a caption stays as it is.
            for (const Step& s : *path)
                say(QStringLiteral("%1 -> %2  %3%4").arg(s.from).arg(s.to)
                        .arg(s.item ? QStringLiteral("[item %1] ").arg(s.item) : QString(), s.caption));
            return 0;
        }
    } catch (const kel::Error& e) {
        std::fprintf(stderr, "kelstory: %s\n", e.message().toUtf8().constData());
        return 1;
    }
    return usage();
}
