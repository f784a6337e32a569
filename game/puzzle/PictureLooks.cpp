#include "game/puzzle/PictureLooks.h"

#include "game/puzzle/ColorDifference.h"

#include <algorithm>

namespace game {
namespace {

int LonelyCells(const ColorGrid& grid) {
    const auto colorAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= grid.Width() || y >= grid.Height() ? -1 : grid.At(x, y);
    };
    int lonely = 0;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const int color = grid.At(x, y);
            if (color < 0) continue;
            if (colorAt(x - 1, y) != color && colorAt(x + 1, y) != color &&
                colorAt(x, y - 1) != color && colorAt(x, y + 1) != color)
                ++lonely;
        }
    return lonely;
}

template <class Difference>
PictureLooks::ClosestPair ClosestPairOf(const std::vector<Rgba>& palette, Difference difference) {
    PictureLooks::ClosestPair closest;
    const int count = static_cast<int>(palette.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const double d = difference(palette[i], palette[j]);
            if (closest.first < 0 || d < closest.difference) closest = {i, j, d};
        }
    return closest;
}

} // namespace

PictureLooks PictureLooks::Of(const ColorGrid& grid) {
    PictureLooks looks;
    const auto& palette = grid.Palette();
    looks.closest = ClosestPairOf(palette, ColorDifference);
    for (std::size_t v = 0; v < kColorBlindVisions.size(); ++v)
        looks.closestColorBlind[v] = ClosestPairOf(palette, [&](const Rgba& a, const Rgba& b) {
            return SimulatedDifference(kColorBlindVisions[v], a, b);
        });
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const double d = ColorDifference(palette[static_cast<std::size_t>(i)], board);
        if (looks.palest < 0 || d < looks.palestDifference) {
            looks.palest = i;
            looks.palestDifference = d;
        }
    }
    looks.lonelyCells = LonelyCells(grid);
    return looks;
}

const PictureLooks::ClosestPair& PictureLooks::ClosestColorBlind() const {
    return *std::min_element(
        closestColorBlind.begin(), closestColorBlind.end(),
        [](const ClosestPair& a, const ClosestPair& b) { return a.difference < b.difference; });
}

} // namespace game
