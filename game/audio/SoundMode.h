#pragma once

namespace game {

// The profile's sound mode: 0 music and effects, 1 effects only, 2 silent. No profile plays all.
namespace SoundMode {
bool MusicAllowed();
bool EffectsAllowed();
} // namespace SoundMode

} // namespace game
