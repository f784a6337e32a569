#pragma once

#include "engine/core/Component.h"
#include "game/profile/PlayerData.h"

#include <optional>
#include <string>

namespace game {

// The active profile in memory. One instance lives for the whole run; copies in later screens
// destroy themselves. The stored fields come from PlayerData; the ones here are never stored.
//
// Saving: a change sets needSave, and the record writes itself once at the end of the frame,
// when the application is paused or quits, and before it gives way to another profile. Save
// alone decides whether a record may be written.
class Player : public engine::Cloneable<Player>, public PlayerData {
public:
    static inline Player* player = nullptr;

    // What a new profile starts with: coins, hints and undos to spend, and its tile cover.
    static constexpr int32_t kStartingGold = 100;
    static constexpr int32_t kStartingHints = 5;
    static constexpr int32_t kStartingUndos = 5;
    static constexpr int32_t kStartingCover = 5;

    int32_t id = 0;
    bool pause = false;
    bool menu = false;
    bool levelComplete = false;
    bool needSave = false;

    // Hands every field to `m` by name: the stored ones in stored order, then the others.
    template <class Members, class Record> static void VisitFields(Members& m, Record& p) {
        VisitMembers(m, p);
        m.Int32("id", p.id);
        m.Bool("pause", p.pause);
        m.Bool("menu", p.menu);
        m.Bool("levelComplete", p.levelComplete);
        m.Bool("needSave", p.needSave);
    }

    int32_t GetLevelStars(const std::string& levid) const;
    StringIntPair* GetLevelStats(const std::string& levid) const;
    void UnlockLevel(const std::string& levelId);
    StringIntPair& LevelComplete(const std::string& levelId, int32_t stars, int32_t time,
                                 int32_t mistakes);
    void UpdateScore();
    // A fresh profile: every stored field at its start value (no board in progress, no level
    // records, sound and music on, the first game). The flags of the run stay as they are.
    void Defaults();
    bool HasSetting(const std::string& marker) const;
    void AddSetting(const std::string& marker); // once; later adds change nothing

    // Replaces every stored field by the file's of slot `id`; false, with nothing changed, when
    // the slot has no readable profile.
    bool Load();
    // Writes the record into its slot's file when it has a slot, and its tutorial is finished or
    // the slot has a file already (a profile the menus made).
    void Save();
    // Writes the record now if it has a change not yet written.
    void SavePending();
    // The record holds the profile of `slot` from now on: what is pending for the profile held
    // is written first, and a slot without a profile gives a fresh record. False for the latter.
    bool LoadSlot(int32_t slot);
    // A new profile in `slot`: written at once, tutorial or not, so that the menus list it.
    void Create(int32_t slot, const std::string& profileName);
    // Deletes the file of slot `id`. The record then holds a fresh profile of no slot, which
    // nothing writes until a slot is loaded.
    void DeleteProfile();
    engine::Sequence LoadTextConfig();

    // The profile code for a system language given as an ISO 639-1 code.
    static std::string LanguageCodeFor(const std::string& systemLanguage);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Asks the quit question; installed by the windows that own the message box.
    static inline void (*quitQuestion)() = nullptr;
    // Shows a text to the player unless a message is already up; true when it was shown.
    // Installed by the same windows; a problem with the files waits for it.
    static inline bool (*tellPlayer)(const std::string& text) = nullptr;
};

} // namespace game
