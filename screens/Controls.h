#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace screens {

// Controls that several screens build alike.
namespace Controls {

// A picture over the part of its parent between the shares `from` and `to` of its size.
engine::Image* Overlay(engine::GameObject& parent, const std::string& name,
                       const std::string& picture, engine::Vector2 from, engine::Vector2 to,
                       engine::Color color = engine::Color::White());
engine::Button* MakeButton(engine::GameObject& object, engine::Image& face,
                           const std::string& pressedPicture);
// A round blue button with a white icon on its face (the face sits a little above centre).
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name,
                            const std::string& icon);
// The same, placed at a point of its parent and scaled.
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name,
                            const std::string& icon, engine::Vector2 at, float scale);

} // namespace Controls

} // namespace screens
