#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

// The device-wide settings as stored in the settings file; members in their stored order.
class SettingsData {
public:
    int32_t profile = 0;
    float sound = 0;
    float music = 0;
    bool fullscreen = false;
    bool customcursor = false;
    int32_t levelsPlayed = 0;
    bool appRated = false;
    int64_t lastAppRateTime = 0;

    std::vector<uint8_t> ToBytes() const;
    // Nothing for a damaged stream or a record of another class.
    static std::optional<SettingsData> FromBytes(std::span<const uint8_t> bytes);
};

} // namespace game
