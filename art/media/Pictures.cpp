// Scene pictures, drawn with QPainter: night skies, the village, the church, the
// graveyard, the forest and swamp, the castle and its rooms, and the people met
// in them. Each motif has its own function (art/media/motifs/); the painters
// they share are in Painters.h. Every picture is seeded by its scene number, so
// a redraw gives the same bytes.
#include "Media.h"

#include "Painters.h"

#include <map>

namespace media {

namespace {

using namespace pic;

using Draw = void (*)(Ctx&);

// The table is built on the first call and shared afterwards by pictureMotifs() and drawPicture().
// The map sorts by key, so the order of the rows has no effect; if a key were given twice, the
// first row would win silently.
const std::map<QString, Draw>& motifs()
{
    static const std::map<QString, Draw> table{
        {QStringLiteral("attic"), drawAttic},
        {QStringLiteral("bargain"), drawBargain},
        {QStringLiteral("cellar"), drawCellar},
        {QStringLiteral("cellartrap"), drawCellartrap},
        {QStringLiteral("chapel"), drawChapel},
        {QStringLiteral("church"), drawChurch},
        {QStringLiteral("cliff"), drawCliff},
        {QStringLiteral("cliffroad"), drawCliffroad},
        {QStringLiteral("count"), drawCount},
        {QStringLiteral("count_book"), drawCountBook},
        {QStringLiteral("count_firstline"), drawCountFirstLine},
        {QStringLiteral("courtyard"), drawCourtyard},
        {QStringLiteral("crypt"), drawCrypt},
        {QStringLiteral("crypt_cross"), drawCryptCross},
        {QStringLiteral("crypt_embrace"), drawCryptEmbrace},
        {QStringLiteral("crypt_grip"), drawCryptGrip},
        {QStringLiteral("cryptdeep"), drawCryptdeep},
        {QStringLiteral("dawn"), drawDawn},
        {QStringLiteral("death"), drawDeath},
        {QStringLiteral("forest"), drawForest},
        {QStringLiteral("fork"), drawFork},
        {QStringLiteral("gate"), drawGate},
        {QStringLiteral("gallery"), drawGallery},
        {QStringLiteral("gorge"), drawGorge},
        {QStringLiteral("grate"), drawGrate},
        {QStringLiteral("graveyard"), drawGraveyard},
        {QStringLiteral("hall"), drawHall},
        {QStringLiteral("hut"), drawHut},
        {QStringLiteral("hut_wrongflask"), drawHutWrongflask},
        {QStringLiteral("hutinside"), drawHutinside},
        {QStringLiteral("library"), drawLibrary},
        {QStringLiteral("library_taken"), drawLibraryTaken},
        {QStringLiteral("nave"), drawNave},
        {QStringLiteral("redcorner"), drawRedcorner},
        {QStringLiteral("room"), drawRoom},
        {QStringLiteral("spell_aloud"), drawSpellAloud},
        {QStringLiteral("street"), drawStreet},
        {QStringLiteral("swamp"), drawSwamp},
        {QStringLiteral("swampdeath"), drawSwampdeath},
        {QStringLiteral("tavern"), drawTavern},
        {QStringLiteral("throne"), drawThrone},
        {QStringLiteral("tower"), drawTower},
        {QStringLiteral("tunnel"), drawTunnel},
        {QStringLiteral("wall"), drawWall},
        {QStringLiteral("well"), drawWell},
        {QStringLiteral("welldeath"), drawWelldeath},
    };
    return table;
}

} // namespace

// The names come straight from the table's keys, so a new row shows up here without further work,
// in sorted order.
QStringList pictureMotifs()
{
    QStringList out;
    for (const auto& [name, draw] : motifs())
        out << name;
    return out;
}

// An unknown motif gives a null QImage, so callers can test isNull().
QImage drawPicture(const QString& motif, int seed)
{
    const auto& all = motifs();
    const auto it = all.find(motif);
    if (it == all.end())
        return {};
    QImage img(W, H, QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it first keeps areas a motif leaves unpainted the
    // same on each run.
    img.fill(Qt::black);
    {
        // This block ends the painter before grainAndVignette() works on the same image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Shapes have no outline unless the motif sets a pen itself.
        p.setPen(Qt::NoPen);
        // The sum is unsigned, so large or negative seeds wrap instead of overflowing; seed 3
        // gives 23774. Ctx holds the painter by reference and must not outlive it.
        Ctx c{p, std::mt19937(std::uint32_t(seed) * 7919u + 17u)};
        it->second(c);
    }
    // The grain has its own generator, so its random numbers don't depend on how many the motif
    // drew.
    std::mt19937 rng(std::uint32_t(seed) + 99u);
    grainAndVignette(img, rng, 5.0);
    return img;
}

} // namespace media
