#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

struct BoardCell;
struct SymbolLook;

// The objects of one grid position of one colour page. Its visuals are copied from the cell
// template's children the first time the board's cell shows them.
class Cell : public engine::Cloneable<Cell> {
public:
    engine::Image* cover = nullptr;
    engine::Image* color = nullptr;
    engine::GameObject* wrong = nullptr;
    engine::GameObject* unused = nullptr;
    engine::Image* symbol = nullptr; // the colour's symbol over the paint

    // Shows the marks the board's cell holds; the paint takes the tint when it is first made.
    // With a symbol look, the paint carries the symbol.
    void Draw(const game::BoardCell& model, const engine::GameObject& cellTemplate,
              engine::Color tint, const SymbolLook* symbolLook = nullptr);

    template <class Visit> void VisitReferences(Visit& visit) {
        visit(cover, color, wrong, unused, symbol);
    }

private:
    engine::GameObject* Visual(const engine::GameObject& cellTemplate, const char* name);
};

} // namespace game
