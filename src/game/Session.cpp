/*
 * Holds the state of one play-through and carries it between the game's files and the owner.
 * setScene, takeAction, useItem and loadSavedGame change m_scene; openScene then reads that
 * scene's descriptor into m_current, on which grantSceneItem, takeAction and useItem work, so it
 * must run after each change of scene. Saving copies the scene and items into m_slot before
 * writing it out. Pictures and sounds copied for a scene are listed in m_staged, where
 * removeStagedFiles finds them.
 */
#include "game/Session.h"

#include "data/Convert.h"
#include "game/GameFiles.h"
#include "platform/Cp1251.h"
#include "platform/Files.h"

namespace kel {

using namespace gamefiles;

namespace {
constexpr const char* kSoundKey = "Sound";
constexpr const char* kShowLinksKey = "ShowLnk";
// GCC 12 at -O3 takes the copies in "s" + std::to_string(k) for overlapping
// ones (-Wrestrict, a false positive of its string inlining); they are not.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string savedItemKey(int k) { return "s" + std::to_string(k); }
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
} // namespace

Session::Session(QObject* parent)
    : QObject(parent)
{
}

std::string Session::newSettingsBytes()
{
    return ValueList::serialize({std::string(kSoundKey) + "=1", std::string(kShowLinksKey) + "=1"});
}

std::string Session::emptySlotBytes()
{
    return ValueList::serialize({std::string(kSavedSceneKey) + "=" + kNoSavedScene});
}

std::string Session::slotBytes(int scene, const std::vector<int>& held)
{
    // A throwaway session goes through the same storing step as save(), so the two layouts cannot
    // drift apart. It skips the first-scene refusal, and grant drops duplicates and numbers
    // outside 1 … 5.
    Session s;
    s.setScene(scene);
    for (int k : held)
        s.grant(k);
    s.storeGameInSlot();
    return ValueList::serialize(s.m_slot.lines());
}

bool Session::loadSettings()
{
    if (!files::fileExists(kConfig))
        return false;
    m_settings.LoadFile(kConfig);
    return true;
}

bool Session::soundOn() const { return m_settings.ValueOf(kSoundKey) == "1"; }

bool Session::showLinks() const { return m_settings.ValueOf(kShowLinksKey) == "1"; }

void Session::setSound(bool on)
{
    m_settings.StoreValue(kSoundKey, on ? "1" : "0");
    m_settings.SaveFile(kConfig);
}

void Session::removeStaleTemporaries()
{
    files::removeStaleTemporaries(kConfig);
    files::removeStaleTemporaries(kSaveSlot);
    files::removeStaleTemporariesIn(kTempDir, isStagedName);
}

bool Session::loadSaveSlot()
{
    if (!files::fileExists(kSaveSlot))
        return false;
    m_slot.LoadFile(kSaveSlot);
    return true;
}

bool Session::hasSavedGame() const { return m_slot.ValueOf(kSavedSceneKey) != kNoSavedScene; }

Session::LoadOutcome Session::loadSavedGame()
{
    if (!hasSavedGame())
        return LoadOutcome::NoSavedGame;
    // Converted before anything is assigned, so a bad number leaves scene and items as they were.
    // The loop below only adds: items held before the load stay held.
    m_scene = TextToInteger(m_slot.ValueOf(kSavedSceneKey));
    for (int k = 1; k <= kItemCount; ++k)
        if (m_slot.ValueOf(savedItemKey(k)) == "1")
            grant(k);
    return LoadOutcome::Loaded;
}

Session::SaveOutcome Session::save()
{
    // Scene 1 would be stored as "1", the very value that marks an empty slot, so a save there
    // would read back as no saved game.
    if (m_scene == kFirstScene)
        return SaveOutcome::Refused;
    storeGameInSlot();
    m_slot.SaveFile(kSaveSlot);
    return SaveOutcome::Saved;
}

void Session::storeGameInSlot()
{
    m_slot.StoreValue(kSavedSceneKey, IntegerToText(m_scene));
    // Items not held are written too, as empty text, so a "1" from an earlier save does not
    // survive.
    for (int k = 1; k <= kItemCount; ++k)
        m_slot.StoreValue(savedItemKey(k), held(k) ? "1" : "");
}

ShownScene Session::openScene()
{
    ShownScene shown;
    const std::string number = IntegerToText(m_scene);
    const std::string path = scenePath(number, ScenePart::Descriptor);
    // m_current is not touched on this path, so descriptor() still gives the scene read before.
    if (!files::fileExists(path))
        return shown;
    m_descriptor.LoadFile(path);
    m_current = readScene(m_descriptor);
    shown.transparentPicture = m_current.transparentPicture;
    // Compared as text: in scene 7 an act1 of "07" is invalid too. m_current already holds the
    // rejected descriptor by now.
    if (m_current.self != number) {
        shown.opening = ShownScene::Opening::Invalid;
        return shown;
    }
    shown.opening = ShownScene::Opening::Opened;
    // Shifted by kFirstAction: places 0 … 2 take act2 … act4.
    for (int i = 0; i < int(shown.captions.size()); ++i)
        shown.captions[i] = fromCp1251(m_current.captions[kFirstAction + i]);
    // The picture is staged under a name that tells its type.
    if (const std::string picture = scenePath(number, ScenePart::Picture); files::fileExists(picture))
        shown.picture = stage(picture, stagedPicture(number));
    if (const std::string narrative = scenePath(number, ScenePart::Narrative); files::fileExists(narrative))
        shown.narrative = narrative;
    shown.item = m_current.grantedItem();
    shown.finalScene = atFinalScene();
    return shown;
}

std::string Session::stageSound()
{
    const std::string number = IntegerToText(m_scene);
    const std::string sound = scenePath(number, ScenePart::Sound);
    if (!soundOn() || !files::fileExists(sound))
        return {};
    return stage(sound, stagedSound(number));
}

int Session::grantSceneItem()
{
    // A 0 passes through grant without effect; an item already held is still returned, but raises
    // no signal.
    const int k = m_current.grantedItem();
    grant(k);
    return k;
}

bool Session::takeAction(int k)
{
    if (k < kFirstAction || k > kLastAction)
        return false;
    const std::string& target = m_current.targets[k];
    if (target.empty())
        return false;
    m_scene = TextToInteger(target);
    return true;
}

Session::UseOutcome Session::useItem(int k)
{
    if (!m_current.accepts(k))
        return UseOutcome::Refused;
    // itemsChanged goes out from here while m_scene is still the old scene.
    spend(k);
    m_scene = TextToInteger(m_current.useTarget);
    return UseOutcome::Accepted;
}

bool Session::held(int k) const { return k >= 1 && k <= kItemCount && m_held[k]; }

std::array<bool, kItemCount> Session::heldItems() const
{
    std::array<bool, kItemCount> items = {};
    // m_held is indexed by item number and leaves entry 0 unused, so item 1 moves to place 0.
    for (int k = 1; k <= kItemCount; ++k)
        items[k - 1] = m_held[k];
    return items;
}

bool Session::anyHeld() const
{
    for (int k = 1; k <= kItemCount; ++k)
        if (m_held[k])
            return true;
    return false;
}

void Session::grant(int k)
{
    // A repeated grant stops here, so itemsChanged is emitted only when the held set really
    // changes.
    if (k < 1 || k > kItemCount || m_held[k])
        return;
    m_held[k] = true;
    emit itemsChanged();
}

void Session::spend(int k)
{
    if (k < 1 || k > kItemCount || !m_held[k])
        return;
    m_held[k] = false;
    emit itemsChanged();
}

bool Session::stageMenuMusic()
{
    // Made before the source is tested: without menu music the folder is still there for the other
    // staging methods, none of which makes it.
    files::makeDir(kTempDir);
    if (!files::fileExists(kMenuMusicSource))
        return false;
    files::copyFile(kMenuMusicSource, kMainMusic);
    return true;
}

void Session::stageCreditsMusic()
{
    if (files::fileExists(kCreditsMusicSource))
        files::copyFile(kCreditsMusicSource, kCreditsMusic);
}

bool Session::stageIntroMusic()
{
    if (!files::fileExists(kIntroMusicSource))
        return false;
    files::copyFile(kIntroMusicSource, kIntroMusic);
    return true;
}

void Session::removeStagedFiles()
{
    for (const char* f : {kMainMusic, kCreditsMusic, kIntroMusic})
        if (files::fileExists(f))
            files::removeFile(f);
    // A file staged twice is gone by its second entry, which the existence test skips. Temp comes
    // last, as it must be empty to be removed.
    for (const QString& line : m_staged) {
        const std::string path = line.toStdString();   // UTF-8, as every path the files services take
        if (!path.empty() && files::fileExists(path))
            files::removeFile(path);
    }
    if (files::dirExists(kTempDir))
        files::removeEmptyDir(kTempDir);
}

std::string Session::stage(const std::string& from, const std::string& to)
{
    // Copied before it is listed, so a copy that throws leaves no entry.
    files::copyFile(from, to);
    m_staged.append(QString::fromStdString(to));
    return to;
}

} // namespace kel
