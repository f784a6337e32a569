#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class LevelSlot;
class VolumeSlot;
} // namespace game

namespace screens {

// The tile templates of the level browser. A tile is a card of the given size in screen units;
// a tall screen stacks its parts, a wide one puts the picture beside its figures.
namespace BrowserTiles {

game::LevelSlot* LevelTile(engine::GameObject& parent, engine::Vector2 card, bool tall);
game::VolumeSlot* VolumeTile(engine::GameObject& parent, engine::Vector2 card, bool tall);

} // namespace BrowserTiles

} // namespace screens
