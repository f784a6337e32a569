#include "game/board/SymbolLook.h"

#include "game/puzzle/ColorSymbol.h"
#include "game/puzzle/SymbolContrast.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<SymbolLook>
SymbolLook::For(int color, const game::Rgba& ground,
                const std::vector<std::shared_ptr<engine::Picture>>& art) {
    const std::optional<ColorSymbol> symbol = SymbolOf(color);
    if (!symbol) return std::nullopt;
    const size_t index = static_cast<size_t>(*symbol);
    if (index >= art.size() || !art[index]) return std::nullopt;
    return SymbolLook{art[index], InkOn(ground)};
}

engine::Color SymbolLook::InkOn(const game::Rgba& ground) {
    const game::Rgba ink = SymbolContrast::InkOn(ground);
    return {ink.r / 255.0f, ink.g / 255.0f, ink.b / 255.0f, 1};
}

game::Rgba ToBytes(engine::Color color) {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace game
