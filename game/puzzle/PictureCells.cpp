#include "game/puzzle/PictureCells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr int kEmpty = -1;

// A lone speck of a photograph, with no neighbour of its own colour, takes the colour that at
// least this many of its four neighbours share.
constexpr int kSpeckNeighbours = 2;
// How much more a rare colour weighs in a cell: its pixels count (all / its own) ^ this.
constexpr double kRarityWeight = 0.5;

std::vector<int> SmoothedSpecks(const std::vector<int>& cells, GridSize size) {
    std::vector<int> smoothed = cells;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int own = cells[static_cast<std::size_t>(y * size.width + x)];
            std::array<int, 4> around{};
            int count = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= size.width || ny >= size.height) continue;
                around[static_cast<std::size_t>(count++)] =
                    cells[static_cast<std::size_t>(ny * size.width + nx)];
            }
            if (std::find(around.begin(), around.begin() + count, own) != around.begin() + count)
                continue;
            for (int i = 0; i < count; ++i)
                if (std::count(around.begin(), around.begin() + count, around[i]) >=
                    kSpeckNeighbours) {
                    smoothed[static_cast<std::size_t>(y * size.width + x)] = around[i];
                    break;
                }
        }
    return smoothed;
}

} // namespace

GridSize FitGrid(int width, int height, int longSide) {
    const auto shorter = [&](int side, int longer) {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<double>(side) * longSide / longer)));
    };
    if (width >= height) return {longSide, shorter(height, width)};
    return {shorter(width, height), longSide};
}

ColorGrid PictureCells(const PictureSample& sample, const PicturePalette& palette, GridSize size,
                       int colors) {
    const std::vector<Rgba>& chosen = palette.Colors(colors);
    std::vector<Lab> labs;
    for (const Rgba& c : chosen)
        labs.push_back(ToLab(c));
    std::vector<int> labels(sample.Pixels().size(), kEmpty);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!palette.IsEmpty(i) && !labs.empty()) labels[i] = NearestColor(palette.ToneOf(i), labs);

    // A colour of a small part of the picture (an eye, a thin line) weighs more in a cell than
    // its share of the cell, so that it is not lost among the cells' larger neighbours.
    std::vector<double> weight(chosen.size() + 1, 0);
    for (const int label : labels)
        weight[static_cast<std::size_t>(label + 1)] += 1;
    for (double& w : weight)
        w = w > 0 ? std::pow(static_cast<double>(labels.size()) / w, kRarityWeight) : 0;

    // Cells top row first, as the sample's rows; counts[0] is for empty.
    std::vector<int> cells(static_cast<std::size_t>(size.width * size.height), kEmpty);
    std::vector<double> counts(chosen.size() + 1);
    for (int cy = 0; cy < size.height; ++cy) {
        const Span rows = PartOf(sample.Height(), size.height, cy);
        for (int cx = 0; cx < size.width; ++cx) {
            const Span columns = PartOf(sample.Width(), size.width, cx);
            std::fill(counts.begin(), counts.end(), 0.0);
            for (int y = rows.begin; y < rows.end; ++y)
                for (int x = columns.begin; x < columns.end; ++x)
                    counts[static_cast<std::size_t>(
                        labels[static_cast<std::size_t>(y * sample.Width() + x)] + 1)] +=
                        weight[static_cast<std::size_t>(
                            labels[static_cast<std::size_t>(y * sample.Width() + x)] + 1)];
            const auto most = std::max_element(counts.begin(), counts.end());
            cells[static_cast<std::size_t>(cy * size.width + cx)] =
                static_cast<int>(most - counts.begin()) - 1;
        }
    }
    if (palette.IsPhotoLike()) cells = SmoothedSpecks(cells, size);

    std::vector<std::uint8_t> rgba(cells.size() * 4, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == kEmpty) continue;
        const Rgba& c = chosen[static_cast<std::size_t>(cells[i])];
        std::copy_n(std::array<std::uint8_t, 4>{c.r, c.g, c.b, 255}.begin(), 4,
                    rgba.begin() + static_cast<long>(i * 4));
    }
    return ColorGrid::FromRgba(size.width, size.height, rgba, ColorGrid::RowOrder::TopFirst);
}

std::vector<std::uint8_t> LevelPixels(const ColorGrid& grid) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(grid.Width() * grid.Height()) * 4, 0);
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const int color = grid.At(x, y);
            if (color < 0) continue;
            const Rgba& c = grid.Palette()[static_cast<std::size_t>(color)];
            const std::size_t at =
                (static_cast<std::size_t>(grid.Height() - 1 - y) * grid.Width() + x) * 4;
            rgba[at] = c.r;
            rgba[at + 1] = c.g;
            rgba[at + 2] = c.b;
            rgba[at + 3] = 255;
        }
    return rgba;
}

} // namespace game
