// The map of a game's scenes, actions and item uses, as Graphviz text.
// Graphviz draws it with the system's fonts (fontconfig): the generic sans face,
// whatever the machine has; the map is the author's drawing, not the game's.
#include "Story.h"

namespace kel::story {

QString mapDot(const Game& g)
{
    auto esc = [](QString s) {
        s.replace(u'\\', QStringLiteral("\\\\"));
        s.replace(u'"', QStringLiteral("\\\""));
        return s;
    };
    const Reach r = g.scenes.count(1) ? reach(g) : Reach{};
    QString d;
    d += QStringLiteral("digraph story {\n  rankdir=LR;\n"
                        "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f4efe4\", fontname=\"sans-serif\"];\n"
                        "  edge [fontname=\"sans-serif\", fontsize=10];\n");
    for (const auto& [n, s] : g.scenes) {
        QString label = esc(QStringLiteral("%1. %2").arg(n).arg(s.title));
        if (s.gives)
            label += QStringLiteral("\\n+ %1").arg(esc(itemName(s.gives)));
        QString fill = QStringLiteral("#f4efe4");
        if (n == 1)
            fill = QStringLiteral("#cfe3ff");
        else if (n == kFinalScene)
            fill = QStringLiteral("#c8f0c0");
        else if (s.links.empty())
            fill = QStringLiteral("#f3c4c0");   // a dead end: only a saved game helps
        else if (!r.heldAt.count(n))
            fill = QStringLiteral("#d0d0d0");
        d += QStringLiteral("  s%1 [label=\"%2\", fillcolor=\"%3\"];\n").arg(n).arg(label, fill);
    }
    for (const auto& [n, s] : g.scenes)
        for (const Link& l : s.links) {
            const QString to = g.scenes.count(l.target) ? QStringLiteral("s%1").arg(l.target)
                                                        : QStringLiteral("missing_%1").arg(n);
            if (!g.scenes.count(l.target))
                d += QStringLiteral("  %1 [label=\"? %2\", shape=octagon, fillcolor=\"#ff8080\"];\n")
                         .arg(to, esc(l.targetText));
            if (l.item)
                d += QStringLiteral("  s%1 -> %2 [label=\"%3\", style=dashed, color=\"#2050c0\", fontcolor=\"#2050c0\"];\n")
                         .arg(n).arg(to, esc(l.caption));
            else
                d += QStringLiteral("  s%1 -> %2 [label=\"%3\"];\n").arg(n).arg(to, esc(l.caption));
        }
    d += QStringLiteral("}\n");
    return d;
}

} // namespace kel::story
