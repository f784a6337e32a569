#pragma once

#include "game/profile/ProfileTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The player record as stored in a profile file; members in their stored order.
class PlayerData {
public:
    bool orvane = false;
    IntList completeColors;
    int32_t leveltime = 0;
    int32_t mistakes = 0;
    int32_t vol = 0;
    int32_t lvl = 0;
    int32_t clr = 0;
    std::string name;
    int32_t sfx = 0;
    float time = 0;
    int32_t tutorial = 0;
    int32_t hard = 0;
    int32_t score = 0;
    int32_t stars = 0;
    IntList currentLevel; // an array in the file, not a list
    StringList settings;
    LevelList levels;
    int32_t cover = 0;
    int32_t gold = 0;
    int32_t hints = 0;
    int32_t undos = 0;
    std::string lang;
    int32_t depletedLifes = 0;

    // The same record always gives the same bytes. The lists are written as they are held.
    std::vector<uint8_t> ToBytes() const;
    // Nothing for a damaged stream or a record of another class. Null level records are left
    // out, null texts read as empty.
    static std::optional<PlayerData> FromBytes(std::span<const uint8_t> bytes);
};
