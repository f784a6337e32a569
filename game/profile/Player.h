#pragma once

#include "engine/core/Component.h"
#include "game/profile/ProfileTypes.h"

#include <optional>
#include <string>

// The active profile in memory. One instance lives for the whole run; copies in later screens
// destroy themselves. Changes set needSave and the record writes itself in its next frame.
class Player : public engine::Cloneable<Player> {
public:
    static inline Player* player = nullptr;

    IntList completeColors;
    int32_t gold = 0;
    int32_t hints = 0;
    int32_t undos = 0;
    int32_t leveltime = 0;
    int32_t mistakes = 0;
    int32_t vol = 0;
    int32_t sfx = 0;
    int32_t lvl = 0;
    int32_t clr = 0;
    int32_t cover = 0;
    std::optional<std::string> name;
    float time = 0;
    int32_t id = 0;
    int32_t tutorial = 0;
    int32_t hard = 0;
    StringList settings;
    LevelList levels;
    IntList currentLevel;
    int32_t score = 0;
    int32_t stars = 0;
    std::optional<std::string> lang;
    int32_t depletedLifes = 0;
    bool pause = false;
    bool menu = false;
    bool levelComplete = false;
    bool needSave = false;
    bool orvane = false;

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
};
