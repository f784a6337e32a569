#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace screens {

// The pieces every window is made of, so that all windows share one look: a full-screen
// backdrop that takes the presses, a nine-sliced panel, a title, body text and pill buttons.
namespace WindowParts {

inline constexpr engine::Color kTextColor{0.16f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kTitleColor{0.13f, 0.36f, 0.66f, 1};
inline constexpr engine::Vector2 kButtonSize{340, 120};
inline constexpr float kInset = 70;     // from the panel's sides to its text
inline constexpr float kButtonGap = 40; // between buttons side by side

// The window's root, stretched over the screen; its image is the backdrop.
engine::GameObject* Backdrop(engine::GameObject& parent, const std::string& name,
                             engine::Color color);
// The panel's size in the window's units: the wanted size where the screen has room, down to
// the least its content is laid out in; on a screen too small for even that (a phone on its
// side), the whole window is drawn smaller, its backdrop still over the whole screen. Upright
// screens show the window larger.
engine::Vector2 FitPanel(engine::GameObject& window, engine::Vector2 wanted, engine::Vector2 least);
engine::GameObject* Panel(engine::GameObject& window, engine::Vector2 size);
// Where a panel puts its title and its row of buttons.
float TitleY(engine::Vector2 panel);
float ButtonRowY(engine::Vector2 panel);
// The box between a top edge and the row of buttons, inset from the panel's sides.
void BodyBox(engine::Vector2 panel, float top, engine::Vector2& centre, engine::Vector2& size);
// A picture of assets/ui shown whole inside its box.
engine::Image* Icon(engine::GameObject& parent, const std::string& name, const std::string& picture,
                    engine::Vector2 centre, engine::Vector2 size);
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
                           engine::Vector2 position, engine::Vector2 size = kButtonSize);
// The white caption of a pill button; localised from its key.
engine::Text* Caption(engine::Button& button, const std::string& name, const std::string& key);
// White button text like a caption, in a box of its own on the button's face.
engine::Text* ButtonText(engine::GameObject& parent, const std::string& name,
                         const std::string& key, engine::Vector2 centre, engine::Vector2 size,
                         float fontSize);

} // namespace WindowParts

} // namespace screens
