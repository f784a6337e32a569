#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace game {

// One colour button of the in-game bar. It has no behaviour of its own: the bar shows its
// marks and tints its swatch.
class Colorbutton : public engine::Cloneable<Colorbutton> {
public:
    engine::GameObject* active = nullptr;  // on the button of the selected colour
    engine::GameObject* padlock = nullptr; // on a button without a colour in this level
    engine::GameObject* done = nullptr;    // on the button of a solved colour
    engine::Image* color = nullptr;        // the swatch, tinted with the button's colour
    engine::Image* symbol = nullptr;       // the colour's symbol, while the option shows it
    engine::Button* button = nullptr;

    template <class Visit> void VisitReferences(Visit& visit) {
        visit(active, padlock, done, color, symbol, button);
    }
};

} // namespace game
