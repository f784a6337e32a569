#pragma once

#include "game/profile/StringIntPair.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Lists of the profile are held by pointer: an empty pointer is a null list, and one list
// can be shared (the board shares the player's completed colours).
using IntList = std::shared_ptr<std::vector<int32_t>>;
using StringList = std::shared_ptr<std::vector<std::string>>;
using LevelList = std::shared_ptr<std::vector<StringIntPair>>;

// The library recorded next to the class names of the profile and settings files.
inline constexpr std::string_view recordLibrary =
    "Huegrid, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

} // namespace game
