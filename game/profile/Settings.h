#pragma once

#include "engine/core/Component.h"
#include "game/profile/SettingsData.h"

#include <cstdint>
#include <memory>

namespace engine {
class Picture;
}

namespace game {

// The device-wide settings: the selected profile slot, the two volumes and the display options.
// The stored fields are those of the file's record, so that a new one is written once.
// One object lives for the whole run; copies in later screens remove themselves.
class Settings : public engine::Cloneable<Settings>, public SettingsData {
public:
    std::shared_ptr<engine::Picture> cursor;
    static inline Settings* settings = nullptr;
    bool menuVisited = false;

    Settings();

    void Load();
    void Save() const;
    // The effects and the music follow the two volumes.
    void ApplyVolumes() const;

    static std::string FilePath();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
