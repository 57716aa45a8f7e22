#pragma once
// One game session: the current scene and its descriptor, the held items, the
// settings, the save slot and the staged files. The owner asks it to open a
// scene, take an action, use an item, save, load or switch the sound, and tells
// the windows what it answers; it never opens a window. Paths are the game
// folder's (game/GameFiles.h), relative to the working directory. Failures of the file layer (a descriptor
// or slot that cannot be read, a write that fails, a value that is no number)
// come out as kel::Error, after which the session holds what the operation's
// comment says.
#include "data/ValueList.h"
#include "game/Items.h"
#include "game/Scene.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

namespace kel {

// What a scene change shows: the session's answer to openScene, which the scene
// window shows as it stands. Texts are decoded; paths are the game folder's.
// The scene's sound is not in it: it is staged only once the window has shown
// the rest (a picture or narrative the window cannot read stops it).
struct ShownScene {
    enum class Opening { Missing, Invalid, Opened };
    // Missing: the scene has no descriptor (the rest is empty). Invalid: act1
    // is not the scene's number (only the picture's transparency is read).
    Opening opening = Opening::Missing;
    bool transparentPicture = false;        // transp_pc=1
    std::array<QString, 3> captions;        // act2 … act4; empty: the action is not shown
    std::string picture;                    // the staged copy Temp/Picture_<n>.jpg; empty: none
    std::string narrative;                  // the narrative's file (RTF or text); empty: none
    int item = 0;                           // granted once shown (1 … 5), 0 for none
    bool finalScene = false;                // the animation and the closing label follow
};

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

    // The save slot's scene key, and its value when no game is saved.
    static constexpr const char* kSavedSceneKey = "sg20";
    static constexpr const char* kNoSavedScene = "1";
    // A new game folder's files: settings with sound and links on, an empty slot.
    static std::string newSettingsBytes();
    static std::string emptySlotBytes();
    // A slot's bytes as a save in scene `scene` with the items `held` (1 … 5) writes them.
    static std::string slotBytes(int scene, const std::vector<int>& held);

    // ---- Settings (Config.ini) ----
    // False when the file is missing (the settings stay as they are); a file that
    // cannot be read fails and the settings keep their former lines.
    bool loadSettings();
    ValueList& settings() { return m_settings; }
    const ValueList& settings() const { return m_settings; }
    bool soundOn() const;    // Sound is exactly "1"
    bool showLinks() const;  // ShowLnk is exactly "1"
    // Sound=1 or Sound=0, then the settings file is written whole; a failed write
    // keeps the new value here and the file's old bytes on disc.
    void setSound(bool on);

    // Removes what a save or a sound switch cut short (a crash, a kill) left
    // beside the settings file and the slot, and what a staging cut short left
    // in the temporary folder (files::removeStaleTemporaries: only their own
    // temporaries, a minute old). Never fails; done at start.
    static void removeStaleTemporaries();

    // ---- The save slot (Data/02_s.dat) ----
    // Reads the slot; false when it is missing (the slot stays as it was).
    bool loadSaveSlot();
    bool hasSavedGame() const;  // sg20 is anything but "1"
    enum class LoadOutcome { NoSavedGame, Loaded };
    // The saved scene becomes the current one and the saved items are granted.
    // A scene number that is no number fails before anything changes.
    LoadOutcome loadSavedGame();
    enum class SaveOutcome { Refused, Saved };
    // Refused in the first scene. Otherwise sg20 and s1 … s5 are stored ("1" for
    // a held item, empty otherwise) and the slot is written whole.
    SaveOutcome save();

    // ---- The current scene ----
    int sceneNumber() const { return m_scene; }
    void setScene(int n) { m_scene = n; }
    bool atFinalScene() const { return m_scene == kFinalScene; }
    // The descriptor last read by openScene.
    const Scene& descriptor() const { return m_current; }
    // Reads the current scene's descriptor and, when it is the scene's own,
    // stages its picture (Temp/Picture_<n>.jpg, listed) and finds its narrative:
    // what the scene window shows. A descriptor that cannot be read fails.
    ShownScene openScene();
    // Once the window shows the scene: with sound on, stages the scene's sound
    // as Temp/Sound_<n>.mp3 and lists it; empty when the sound is off or the
    // scene has none.
    std::string stageSound();
    // Then grants the scene's item (each showing); returns it, or 0 for none.
    int grantSceneItem();
    // Action k (2 … 4): the scene it leads to becomes current. False when the
    // action leads nowhere; a target that is no number fails, the scene unchanged.
    bool takeAction(int k);
    enum class UseOutcome { Refused, Accepted };
    // Item k in the current scene: refused unless the scene accepts it. An
    // accepted item is spent before its target is read, so a bad target fails
    // with the item spent and the scene unchanged.
    UseOutcome useItem(int k);

    // ---- Items ----
    bool held(int k) const;
    bool anyHeld() const;
    // Items 1 … 5 at 0 … 4: whether each is held, as the inventory shows them.
    std::array<bool, kItemCount> heldItems() const;
    void grant(int k);        // numbers other than 1 … 5 do nothing
    void spend(int k);

    // ---- Staged files ----
    // Makes Temp and stages the menu music; true when there is menu music to play.
    bool stageMenuMusic();
    void stageCreditsMusic();
    // False when the intro music's source is missing.
    bool stageIntroMusic();
    // Removes the music copies, every staged copy (listed in staging order, a
    // file staged twice listed twice) and the emptied Temp folder.
    void removeStagedFiles();

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    void itemsChanged();

private:
    // sg20 and s1 … s5 as a save in the current scene with the held items stores them.
    void storeGameInSlot();
    std::string stage(const std::string& from, const std::string& to);

    ValueList m_settings;
    ValueList m_slot;
    ValueList m_descriptor;
    Scene m_current;
    int m_scene = 0;
    std::array<bool, kItemCount + 1> m_held = {};
    QStringList m_staged;
};

} // namespace kel
