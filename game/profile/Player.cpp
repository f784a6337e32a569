#include "game/profile/Player.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/SaveProblems.h"
#include "game/profile/TutorialProgress.h"

#include <algorithm>

namespace game {

// -1 stands both for a level without a record and for one unlocked but not yet won; GetLevelStats
// tells them apart.
int32_t Player::GetLevelStars(const std::string& levid) const {
    const StringIntPair* record = GetLevelStats(levid);
    return record ? record->count : -1;
}

// The pointer leads into the list itself, so a level added later may leave it dangling.
StringIntPair* Player::GetLevelStats(const std::string& levid) const {
    if (!levels) return nullptr;
    for (auto& record : *levels)
        if (record.id == levid) return &record;
    return nullptr;
}

void Player::UnlockLevel(const std::string& levelId) {
    if (GetLevelStats(levelId)) return;
    if (!levels) levels = std::make_shared<std::vector<StringIntPair>>();
    // A count of -1 lets even a finish with 0 stars replace it in LevelComplete.
    levels->push_back({levelId, -1, 0, 0});
}

StringIntPair& Player::LevelComplete(const std::string& levelId, int32_t newStars, int32_t newTime,
                                     int32_t newMistakes) {
    levelComplete = true;
    // Makes sure there is a record, so the lookup below can't return null.
    UnlockLevel(levelId);
    StringIntPair& record = *GetLevelStats(levelId);
    // Time and mistakes are those of the latest run, but stars only rise: 3 stars followed by 1
    // stay 3.
    record.time = newTime;
    record.mistakes = newMistakes;
    if (record.count < newStars) {
        record.count = newStars;
        UpdateScore();
    }
    return record;
}

void Player::UpdateScore() {
    score = ScoreOf(levels);
}

std::string Player::LanguageCodeFor(const std::string& systemLanguage) {
    if (systemLanguage == "zh") return "ch";
    if (systemLanguage == "ja") return "jp";
    for (const char* code : {"fr", "de", "pt", "es"})
        if (systemLanguage == code) return code;
    return "en";
}

void Player::Defaults() {
    static_cast<PlayerData&>(*this) = PlayerData{};
    gold = kStartingGold;
    hints = kStartingHints;
    undos = kStartingUndos;
    cover = kStartingCover;
    name = "player";
    id = 0;
    tutorial = TutorialProgress::kNotStarted;
    settings = std::make_shared<std::vector<std::string>>();
    levels = std::make_shared<std::vector<StringIntPair>>();
    lang = LanguageCodeFor(engine::Platform::SystemLanguage());
}

bool Player::HasSetting(const std::string& marker) const {
    return settings && std::find(settings->begin(), settings->end(), marker) != settings->end();
}

void Player::AddSetting(const std::string& marker) {
    if (HasSetting(marker)) return;
    if (!settings) settings = std::make_shared<std::vector<std::string>>();
    settings->push_back(marker);
}

bool Player::Load() {
    return ProfileStore::LoadPlayer(*this);
}

void Player::Save() {
    ProfileStore::SavePlayer(*this);
}

void Player::SavePending() {
    if (!needSave) return;
    needSave = false;
    Save();
}

bool Player::LoadSlot(int32_t slot) {
    SavePending();
    Defaults();
    id = slot;
    return Load();
}

void Player::Create(int32_t slot, const std::string& profileName) {
    SavePending();
    Defaults();
    id = slot;
    name = profileName;
    ProfileStore::CreatePlayerFile(*this);
}

void Player::DeleteProfile() {
    if (!ProfileStore::DeleteSlot(id)) return;
    Defaults();
    id = -1;
    needSave = false;
}

engine::Sequence Player::LoadTextConfig() {
    const std::string url = "file://" + engine::Assets::SuppliedFolder() + "/language.txt";
    // A local file is read at once; one frame stands for the request's completion.
    co_await engine::NextFrame();
    const std::optional<std::string> text = engine::Assets::RequestText(url);
    // A missing or empty file leaves the language as it is.
    if (text && !text->empty()) {
        lang = *text;
        if (player) player->lang = *text;
    }
}

void Player::Awake() {
    Defaults();
    if (!engine::ClaimLongLivedSlot(player, *this)) return;
    engine::DataFile::SetWaitingWriter([] {
        if (player) player->SavePending();
    });
    Load();
}

void Player::Start() {
    if (player != this) return;
    engine::Platform::SetTargetFrameRate(60);
    Defaults();
    Load();
}

void Player::Update() {
    if (player != this) return;
    if (!pause && engine::Input::EscapePressed() && quitQuestion) quitQuestion();
    if (const auto problem = SaveProblems::Untold();
        problem && !pause && tellPlayer && tellPlayer(SaveProblems::Text(*problem)))
        SaveProblems::Told(*problem);
}

void Player::LateUpdate() {
    if (player != this) return;
    // Where the data folder is copied to lasting storage a moment after a change, the write
    // waits for that copy: a drag that marks a row writes the record once, not at every cell.
    if (needSave && engine::DataFile::WritesWait())
        engine::DataFile::WriteLater();
    else
        SavePending();
}

void Player::OnApplicationPause(bool paused) {
    if (paused && player == this) SavePending();
}

void Player::OnApplicationQuit() {
    if (player == this) SavePending();
}

void Player::OnDestroy() {
    if (player != this) return;
    if (engine::DataFile::WritesWait()) SavePending(); // it waited for the host's copy
    player = nullptr;
}

} // namespace game
