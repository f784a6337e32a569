#include "game/board/BoardLayout.h"

#include <algorithm>

namespace game {

namespace BoardLayout {
namespace {

constexpr float kNumberWidth = 90;
constexpr float kNumberHeight = 100;

// The largest scale at which a reach from the grid's centre stays within half the room.
float LargestScale(float reach, float halfRoom) {
    return reach > 0 ? halfRoom / reach : 1;
}

} // namespace

float RowCluesReach(int maxHNums) {
    if (maxHNums <= 0) return 0;
    return kFirstNumberGap + kRowNumberStep * static_cast<float>(maxHNums - 1) + kNumberWidth / 2;
}

float ColumnCluesReach(int maxVNums) {
    if (maxVNums <= 0) return 0;
    return kFirstNumberGap + kColumnNumberStep * static_cast<float>(maxVNums - 1) +
           kNumberHeight / 2;
}

LayoutBox Grid(const BoardShape& shape) {
    const engine::Vector2 half{kCell * static_cast<float>(shape.w) / 2,
                               kCell * static_cast<float>(shape.h) / 2};
    return {{-half.x, -half.y}, half};
}

LayoutBox RowClues(const BoardShape& shape) {
    const LayoutBox grid = Grid(shape);
    if (shape.maxHNums <= 0) return {};
    return {{grid.min.x - RowCluesReach(shape.maxHNums), grid.min.y},
            {grid.min.x - kFirstNumberGap + kNumberWidth / 2, grid.max.y}};
}

LayoutBox ColumnClues(const BoardShape& shape) {
    const LayoutBox grid = Grid(shape);
    if (shape.maxVNums <= 0) return {};
    return {{grid.min.x, grid.max.y + kFirstNumberGap - kNumberHeight / 2},
            {grid.max.x, grid.max.y + ColumnCluesReach(shape.maxVNums)}};
}

LayoutBox FreeArea(engine::Vector2 screen, engine::Vector2 keepClear) {
    const engine::Vector2 half = screen * 0.5f - keepClear;
    return {{-half.x, -half.y}, half};
}

float Fit(const BoardShape& shape, engine::Vector2 screen, engine::Vector2 keepClear, float win) {
    const float availW = screen.x - 2 * keepClear.x;
    const float availH = std::min(screen.y * 0.8f, screen.y - 2 * keepClear.y);
    const float clues = 1 - win;
    const float needW = (static_cast<float>(std::max(shape.w, 10)) + 1.5f) * kCell +
                        clues * static_cast<float>(shape.maxHNums) * 80;
    const float needH = (static_cast<float>(std::max(shape.h, 10)) + 1.5f) * kCell +
                        clues * static_cast<float>(shape.maxVNums) * 90;
    const float fw = needW > availW ? availW / needW : 1;
    const float fh = needH > availH ? availH / needH : 1;
    const float fit = std::min(fw, fh);

    // The fit above counts the clue areas shorter than their numbers reach, so on a narrow
    // screen a long row clue can stand off its edge: such a board is made smaller until every
    // number is in the room. Distances are from the grid's centre at unit scale.
    const engine::Vector2 centring = Centring(shape, 1, win);
    const LayoutBox grid = Grid(shape);
    const engine::Vector2 half = FreeArea(screen, keepClear).max;
    const float left = grid.max.x + clues * RowCluesReach(shape.maxHNums) - centring.x;
    const float right = grid.max.x + centring.x;
    const float top = grid.max.y + clues * ColumnCluesReach(shape.maxVNums) + centring.y;
    const float bottom = grid.max.y - centring.y;
    return std::min({fit, LargestScale(left, half.x), LargestScale(right, half.x),
                     LargestScale(top, half.y), LargestScale(bottom, half.y)});
}

engine::Vector2 Centring(const BoardShape& shape, float scale, float win) {
    const float clues = 1 - win;
    return {scale * (static_cast<float>(shape.maxHNums) + 0.5f) * clues * 70 * 0.5f,
            -scale * clues * static_cast<float>(shape.maxVNums) * 95 * 0.5f};
}

} // namespace BoardLayout

} // namespace game
