/*
 * Turns rows of text into RGBA pixels for ColorGrid, so tests can write their pictures as strings.
 */
#include "tests/game/puzzle/AsciiGrid.h"

#include <cstdint>

namespace game::test {

ColorGrid AsciiGrid(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = height == 0 ? 0 : static_cast<int>(rowsTopFirst[0].size());
    std::vector<std::uint8_t> pixels;
    for (const std::string& row : rowsTopFirst)
        for (char letter : row) {
            const auto shade = static_cast<std::uint8_t>(letter);
            const bool empty = letter == '.';
            // Equal letters give equal colours: 'r' is 114 and becomes (114, 141, 0, 255). A '.'
            // gets alpha 0, which ColorGrid reads as no cell.
            pixels.insert(pixels.end(), {shade, static_cast<std::uint8_t>(255 - shade), 0,
                                         static_cast<std::uint8_t>(empty ? 0 : 255)});
        }
    return ColorGrid::FromRgba(width, height, pixels, ColorGrid::RowOrder::TopFirst);
}

} // namespace game::test
