#include "game/profile/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "engine/platform/Platform.h"
#include "game/profile/SettingsData.h"
#include "game/profile/StoredFile.h"

namespace game {

std::string Settings::FilePath() {
    return engine::Assets::DataFolder() + "/settings.dat";
}

void Settings::Awake() {
    if (!engine::ClaimLongLivedSlot(settings, *this)) return;
    menuVisited = false;
    profile = -1;
    sound = 1.0f;
    music = 0.3f;
    fullscreen = true;
    customcursor = false;
    Load();
}

void Settings::OnDestroy() {
    if (settings == this) settings = nullptr;
}

void Settings::Load() {
    if (const auto record = StoredFile::Read<SettingsData>(FilePath())) {
        profile = record->profile;
        sound = record->sound;
        music = record->music;
        fullscreen = record->fullscreen;
        customcursor = record->customcursor;
        levelsPlayed = record->levelsPlayed;
        appRated = record->appRated;
        lastAppRateTime = record->lastAppRateTime;
    }
    // The display options never survive a restart.
    fullscreen = true;
    customcursor = false;
    engine::Platform::ResetCursor();
    ApplyVolumes();
}

void Settings::Save() const {
    SettingsData record;
    record.profile = profile;
    record.sound = sound;
    record.music = music;
    record.fullscreen = fullscreen;
    record.customcursor = customcursor;
    record.levelsPlayed = levelsPlayed;
    record.appRated = appRated;
    record.lastAppRateTime = lastAppRateTime;
    StoredFile::Write(FilePath(), record.ToBytes());
}

void Settings::ApplyVolumes() const {
    engine::AudioSystem::SetGroupVolume(engine::AudioSystem::Group::Effects, sound);
    engine::AudioSystem::SetGroupVolume(engine::AudioSystem::Group::Music, music);
}

} // namespace game
