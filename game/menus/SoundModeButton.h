#pragma once

namespace engine {
class Text;
}

namespace game {

// The sound button of the menus: it steps the profile's sound mode (music and effects, effects
// only, silent) and names the new mode for a second on the music-state label.
namespace SoundModeButton {

inline constexpr float kShowSeconds = 1.0f;

// Steps the mode and renders the label's new key at once; returns how long to show it.
float Press(engine::Text* musicState);
// Counts the showing time down by the frame and shows the label while some is left.
void Tick(engine::Text* musicState, float& showFor);

} // namespace SoundModeButton

} // namespace game
