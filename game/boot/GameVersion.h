#pragma once

namespace game {

// The build numbers of the two phone stores' packages.
struct GameVersion {
    static constexpr const char* iOS_BuildNumber = "32";
    static constexpr const char* Android_BuildNumber = "36";
};

} // namespace game
