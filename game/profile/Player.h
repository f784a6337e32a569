#pragma once

#include "engine/core/Component.h"
#include "game/profile/PlayerData.h"

#include <optional>
#include <string>

namespace game {

// The active profile in memory. One instance lives for the whole run; copies in later screens
// destroy themselves. Changes set needSave and the record writes itself in its next frame.
// The stored fields come from PlayerData; the ones here are never stored.
class Player : public engine::Cloneable<Player>, public PlayerData {
public:
    static inline Player* player = nullptr;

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
    void Defaults();
    bool HasSetting(const std::string& marker) const;
    void AddSetting(const std::string& marker); // once; later adds change nothing

    bool Load();
    void Save();
    // Writes the record even before its tutorial is finished (the menus' new profiles).
    void SaveNow();
    void DeleteProfile();
    engine::Sequence LoadTextConfig();

    // The profile code for a system language given as an ISO 639-1 code.
    static std::string LanguageCodeFor(const std::string& systemLanguage);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Asks the quit question; installed by the windows that own the message box.
    static inline void (*quitQuestion)() = nullptr;
    // Shows a text to the player unless a message is already up; true when it was shown.
    // Installed by the same windows; a problem with the files waits for it.
    static inline bool (*tellPlayer)(const std::string& text) = nullptr;
};

} // namespace game
