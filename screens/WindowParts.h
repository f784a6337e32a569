#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The pieces every window is made of, so that all windows share one look: a full-screen
// backdrop that takes the presses, a nine-sliced panel, a title, body text and pill buttons.
namespace WindowParts {

inline constexpr engine::Color kTextColor{0.16f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kTitleColor{0.13f, 0.36f, 0.66f, 1};
inline constexpr engine::Vector2 kButtonSize{340, 120};

// The window's root, stretched over the screen; its image is the backdrop. Upright screens
// show the window larger.
engine::GameObject* Backdrop(engine::GameObject& parent, const std::string& name,
                             engine::Color color);
// The wanted panel size in the window's units, kept clear of the screen's edges.
engine::Vector2 PanelSize(engine::Vector2 wanted);
engine::GameObject* Panel(engine::GameObject& window, engine::Vector2 size);
// Dark text that wraps and shrinks to fit its box.
engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 centre,
                    engine::Vector2 size, float fontSize);
// A label whose layout text is a key, rendered in the player's language.
engine::Text* LocalizedLabel(engine::GameObject& parent, const std::string& name,
                             const std::string& key, engine::Vector2 centre, engine::Vector2 size,
                             float fontSize);
engine::Text* Title(engine::GameObject& parent, const std::string& key, engine::Vector2 centre,
                    float width);
engine::Button* PillButton(engine::GameObject& parent, const std::string& name,
                           engine::Vector2 position);
// The white caption of a pill button; localised from its key.
engine::Text* Caption(engine::Button& button, const std::string& name, const std::string& key);

} // namespace WindowParts
