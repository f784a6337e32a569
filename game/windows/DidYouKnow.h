#pragma once

#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The fact window shown after a country level is solved. It does not pause the game, but
// closing it lets the game run again.
class DidYouKnow : public WindowSlot<DidYouKnow, Window> {
public:
    engine::Button* ok = nullptr;
    engine::Text* text = nullptr;

    // Shows t as given: the caller has looked the fact up.
    void Show(const std::string& t);
    void OK();

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(ok, text); }
};

} // namespace game
