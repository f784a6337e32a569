#include "game/profile/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "engine/platform/Platform.h"
#include "game/profile/StoredFile.h"

#include <cmath>

namespace game {

std::string Settings::FilePath() {
    return engine::Assets::DataFolder() + "/settings.dat";
}

namespace {

// What a device starts with before any settings file.
SettingsData Defaults() {
    SettingsData defaults;
    defaults.profile = -1;
    defaults.sound = 1.0f;
    defaults.music = 0.3f;
    defaults.fullscreen = true;
    return defaults;
}

} // namespace

Settings::Settings() : SettingsData(Defaults()) {}

void Settings::Awake() {
    // A copy that does not get the slot stops here, before it loads the file.
    if (!engine::ClaimLongLivedSlot(settings, *this)) return;
    menuVisited = false;
    static_cast<SettingsData&>(*this) = Defaults();
    Load();
}

void Settings::OnDestroy() {
    // A copy being destroyed must not clear the pointer to the object that holds the slot.
    if (settings == this) settings = nullptr;
}

void Settings::Load() {
    if (const auto record = StoredFile::Read<SettingsData>(FilePath()))
        static_cast<SettingsData&>(*this) = *record;
    // A volume that is no number (a damaged file) would play at no volume the mixer knows.
    if (std::isnan(sound)) sound = Defaults().sound;
    if (std::isnan(music)) music = Defaults().music;
    // The display options never survive a restart.
    fullscreen = true;
    customcursor = false;
    engine::Platform::ResetCursor();
    ApplyVolumes();
}

void Settings::Save() const {
    StoredFile::Write(FilePath(), ToBytes());
}

void Settings::ApplyVolumes() const {
    engine::AudioSystem::SetGroupVolume(engine::AudioSystem::Group::Effects, sound);
    engine::AudioSystem::SetGroupVolume(engine::AudioSystem::Group::Music, music);
}

} // namespace game
