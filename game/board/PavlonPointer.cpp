// Strokes: a pointer press, its movements and its release on the board.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/content/GameVolumes.h"
#include "game/profile/Player.h"
#include "game/puzzle/Scoring.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
// Translates pointer events into grid cells and feeds them to the stroke methods, whose results go
// to Play. The panning flag is looked at first: while it is set, moves go to PanTo, and a release
// or cancel just ends the pan without touching a stroke. A release or cancel of a stroke ends in
// EndStroke, which settles the life and hides the counter.
constexpr int kSecondaryButton = 1;
constexpr float kCounterOffset = 0.07f; // of the screen height
} // namespace

// Gives -1 for both axes when there is no usable grid or the point lies outside the cells' room.
// Otherwise each axis is judged alone, so a point beside the grid can still carry a valid row.
engine::Vector2 Pavlon::PositionToCell(engine::Vector2 position) const {
    if (!field || w <= 0 || h <= 0) return {-1, -1};
    // Zoomed in, the clue bands lie over the grid's edge and the room ends before the grid.
    if (!placement.OpensOnCells(gameObject->LocalToRoot().Inverse().Apply(position)))
        return {-1, -1};
    engine::Vector2 lowerLeft, size;
    field->LocalRect(lowerLeft, size);
    if (size.x <= 0) return {-1, -1};
    const engine::Vector2 local = field->LocalToRoot().Inverse().Apply(position) - lowerLeft;
    const float cell = size.x / static_cast<float>(w);
    // Cells are square, so the width alone gives their size: 500 units over 10 columns make 50,
    // and 120 falls in column 2. Floor matters left of the grid, where -10 becomes -1; a plain
    // cast would give column 0.
    const int x = static_cast<int>(std::floor(local.x / cell));
    const int y = static_cast<int>(std::floor(local.y / cell));
    return {x < 0 || x >= w ? -1.0f : static_cast<float>(x),
            y < 0 || y >= h ? -1.0f : static_cast<float>(y)};
}

game::GridCell Pavlon::CellUnderPointer(const engine::PointerEvent& data) const {
    const engine::Vector2 p = PositionToCell(data.position);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void Pavlon::OnPointerDown(const engine::PointerEvent& data) {
    // StartsPan also sets panning and the starting point, so a press that pans must not reach
    // PointerDown.
    if (StartsPan(data)) return;
    PointerDown(CellUnderPointer(data), data.button == kSecondaryButton);
}

void Pavlon::OnPointerMove(const engine::PointerEvent& data) {
    if (panning) {
        PanTo(data.position);
        return;
    }
    const game::StrokeMove move = MoveFor(CellUnderPointer(data));
    game::MarkContext context = PlayerContext();
    Play(ApplyMove(move, context));
    if (move.counted > 0 && down) ShowCounter(data.position, move.counted);
}

void Pavlon::ShowCounter(engine::Vector2 pointerUnits, int count) {
    if (!counter) return;
    const float offset = kCounterOffset * engine::Scene::ScreenSize().y;
    // The counter sits beside the pointer, above it for direction 1 and to its left otherwise. A
    // screen height of 1000 gives a distance of 70.
    RootSpace::Place(*counter, pointerUnits + (dir == 1 ? engine::Vector2{0, offset}
                                                        : engine::Vector2{-offset, 0}));
    counter->SetActive(true);
    if (auto* image = counter->GetComponent<engine::Image>(); image && activeColor >= 0)
        image->color = colors[static_cast<size_t>(activeColor)];
    if (counterLabel) counterLabel->text = std::to_string(count);
}

void Pavlon::HideCounter() {
    if (counter) counter->SetActive(false);
    if (counterLabel) counterLabel->text.clear();
}

void Pavlon::OnPointerUp(const engine::PointerEvent& data) {
    if (panning) {
        panning = false;
        return;
    }
    // Read before PointerUp and EndStroke, so it describes the stroke as it stood at the moment of
    // release.
    const bool tap = down && selectOnUp;
    const game::GridCell at = CellUnderPointer(data);
    game::MarkContext context = PlayerContext();
    Play(PointerUp(at, context));
    EndStroke();
    if (tap && !at.Inside()) TappedOffTheCells(data.position);
}

void Pavlon::OnPointerCancel(const engine::PointerEvent&) {
    if (panning) {
        panning = false;
        return;
    }
    // Noted before CancelStroke runs. The redraw is needed here because a cancel does not go
    // through Play, which redraws after other strokes.
    const bool open = down;
    game::MarkContext context = PlayerContext();
    CancelStroke(context.savedBoard);
    if (open) Redraw();
    EndStroke();
}

// A stroke costs a life when it made a mistake, however many.
void Pavlon::EndStroke() {
    Player& player = *Player::player;
    // The count stops at kLives however many faulty strokes follow, and volumes for which
    // CostsLives is false leave it alone.
    if (StrokeMadeMistake() && CostsLives(player.vol))
        player.depletedLifes = std::min(player.depletedLifes + 1, game::kLives);
    HideCounter();
}

} // namespace game
