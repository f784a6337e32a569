#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace screens {

// Small helpers that build layout objects the way a layout editor would.
namespace Layout {

engine::GameObject* Object(engine::GameObject& parent, const std::string& name,
                           engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 100});
// An object stretched over its parent.
engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name);
engine::Image* AddImage(engine::GameObject& object, const std::string& uiPicture = "",
                        engine::Color color = engine::Color::White());
engine::Text* AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::Color color = engine::Color::Black());
// Steps a second for light that turns over the whole screen: none (every frame) where that
// costs little, a GPU or a headless run; a few where the CPU draws the window, for whom each
// step is a whole frame's drawing.
float TurningLightSteps();

} // namespace Layout

} // namespace screens
