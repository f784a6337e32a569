/*
 * Measures two things a player notices in a level picture: its most similar pair of colours and
 * its number of isolated cells. Of compares the palette entries pair by pair, then scans the grid
 * once.
 */
#include "tools/levelcheck/PictureLooks.h"

#include "tools/levelcheck/ColorDifference.h"

namespace {

int LonelyCells(const game::ColorGrid& grid) {
    // Outside the grid counts as -1, which no painted cell has, so a border never saves a cell
    // from being lonely.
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

} // namespace

PictureLooks PictureLooks::Of(const game::ColorGrid& grid) {
    PictureLooks looks;
    const auto& palette = grid.Palette();
    for (int i = 0; i < grid.ColorCount(); ++i)
        for (int j = i + 1; j < grid.ColorCount(); ++j) {
            const double difference = ColorDifference(palette[i], palette[j]);
            // The first pair is taken unconditionally, since no difference is below the initial 0.
            // On a tie the earlier pair stays.
            if (looks.closestFirst < 0 || difference < looks.closestDifference) {
                looks.closestFirst = i;
                looks.closestSecond = j;
                looks.closestDifference = difference;
            }
        }
    looks.lonelyCells = LonelyCells(grid);
    return looks;
}
