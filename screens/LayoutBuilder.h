#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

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
// Whether light that turns over the whole screen may be shown: it redraws the whole screen
// every frame, little work for a GPU and most of a core for a CPU drawing the window.
bool TurningLightAffordable();

} // namespace Layout
