#pragma once

#include "engine/core/Math.h"
#include "game/puzzle/ColorGrid.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Picture;
}

namespace game {

// How a colour's symbol is drawn on something of a colour: its picture, tinted with the ink that
// stands out from that colour.
struct SymbolLook {
    std::shared_ptr<engine::Picture> picture;
    engine::Color ink;

    // The look of colour id `color`'s symbol on `ground`, from the pictures of the symbols in
    // their order; none for a colour without a symbol or a picture.
    static std::optional<SymbolLook> For(int color, const game::Rgba& ground,
                                         const std::vector<std::shared_ptr<engine::Picture>>& art);
    static engine::Color InkOn(const game::Rgba& ground);
};

// A colour as the renderer draws it, on the 256 steps of a byte.
game::Rgba ToBytes(engine::Color color);

} // namespace game
