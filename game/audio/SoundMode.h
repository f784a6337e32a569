#pragma once

#include <cstdint>

namespace game {

// The profile's sound mode (its sfx field). No profile plays all.
namespace SoundMode {

inline constexpr int32_t kMusicAndEffects = 0;
inline constexpr int32_t kEffectsOnly = 1;
inline constexpr int32_t kSilent = 2;

// The mode after `mode` as the sound button steps them: music and effects, effects only,
// silent, and round again.
constexpr int32_t Next(int32_t mode) {
    return mode >= kSilent ? kMusicAndEffects : mode + 1;
}

bool MusicAllowed();
bool EffectsAllowed();

} // namespace SoundMode

} // namespace game
