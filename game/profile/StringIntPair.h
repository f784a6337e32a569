#pragma once

#include <cstdint>
#include <string>

namespace game {

// One level record of a profile.
struct StringIntPair {
    std::string id;       // level id, e.g. "12_3"
    int32_t count = 0;    // best stars, -1 when the level is open but not yet solved
    int32_t time = 0;     // seconds of the most recent completion
    int32_t mistakes = 0; // mistakes of the most recent completion

    bool operator==(const StringIntPair&) const = default;
};

} // namespace game
