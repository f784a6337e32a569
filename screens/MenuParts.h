#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace screens {

// Pieces the menu screens share, so that they look alike.
namespace MenuParts {

// The calm picture behind a menu, covering the screen; it takes the presses that reach it.
void Background(engine::GameObject& parent);
// Warm light turning slowly behind a logo: a square of the given side centred at a point.
void Rays(engine::GameObject& parent, engine::Vector2 at, float side);
// A coin and the player's coins beside it; returns the count's label.
engine::Text* Coins(engine::GameObject& parent, engine::Vector2 at, float scale = 1);
// The bubble that names the sound mode for a second after the sound button; hidden at first.
engine::Text* MusicStateLabel(engine::GameObject& parent, engine::Vector2 at);
// The program's version in small print.
void VersionLabel(engine::GameObject& parent, engine::Vector2 at);

} // namespace MenuParts

} // namespace screens
