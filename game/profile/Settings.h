#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine {
class Picture;
}

namespace game {

// The device-wide settings: the selected profile slot, the two volumes and the display options.
// One object lives for the whole run; copies in later screens remove themselves.
class Settings : public engine::Cloneable<Settings> {
public:
    std::shared_ptr<engine::Picture> cursor;
    static inline Settings* settings = nullptr;
    int32_t profile = -1;
    float sound = 1.0f;
    float music = 0.3f;
    bool fullscreen = true;
    bool customcursor = false;
    int32_t levelsPlayed = 0;
    bool appRated = false;
    int64_t lastAppRateTime = 0;
    bool menuVisited = false;

    void Load();
    void Save() const;
    // The effects and the music follow the two volumes.
    void ApplyVolumes() const;

    static std::string FilePath();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
