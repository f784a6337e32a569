// Strokes: a pointer press, its movements and its release on the board.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/profile/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr int kSecondaryButton = 1;
constexpr int kMarkEmptyMode = 1;
constexpr int kMaxLivesLost = 3;
constexpr int kLifelessVolume = 1000;
constexpr float kCounterOffset = 0.07f; // of the screen height

bool Inside(engine::Vector2 cell) {
    return cell.x >= 0 && cell.y >= 0;
}
} // namespace

engine::Vector2 Pavlon::PositionToCell(engine::Vector2 position) const {
    if (!field || w <= 0 || h <= 0) return {-1, -1};
    engine::Vector2 lowerLeft, size;
    field->LocalRect(lowerLeft, size);
    if (size.x <= 0) return {-1, -1};
    const engine::Vector2 local = field->LocalToRoot().Inverse().Apply(position) - lowerLeft;
    const float cell = size.x / static_cast<float>(w);
    const int x = static_cast<int>(std::floor(local.x / cell));
    const int y = static_cast<int>(std::floor(local.y / cell));
    return {x < 0 || x >= w ? -1.0f : static_cast<float>(x),
            y < 0 || y >= h ? -1.0f : static_cast<float>(y)};
}

engine::Vector2 Pavlon::CellUnderPointer(const engine::PointerEvent& data) const {
    return PositionToCell(data.position);
}

void Pavlon::OnPointerDown(const engine::PointerEvent& data) {
    selectOnUp = true;
    currentMode = mode;
    mistakesOnStart = mistakes;
    if (data.button == kSecondaryButton) currentMode = kMarkEmptyMode;
    down = true;
    start = CellUnderPointer(data);
    dir = 0;
    frame += 1;
}

void Pavlon::OnPointerMove(const engine::PointerEvent& data) {
    if (!down) return;
    selectOnUp = false;
    const engine::Vector2 p = CellUnderPointer(data);
    if (!Inside(p) || !Inside(start)) return;
    const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
    if (dir == 0) {
        const int d =
            std::abs(static_cast<int>(start.x) - px) - std::abs(static_cast<int>(start.y) - py);
        dir = d > 0 ? 1 : (d < 0 ? -1 : 0);
        SelectCell(activeColor, px, py, true);
        return;
    }
    MarkLine(px, py);
    if (down)
        ShowCounter(data.position, dir == 1 ? std::abs(px - static_cast<int>(start.x)) + 1
                                            : std::abs(py - static_cast<int>(start.y)) + 1);
}

// Marks the locked row or column from the start cell to the pointer, then the end cell again.
void Pavlon::MarkLine(int px, int py) {
    const int sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
    const bool horizontal = dir == 1;
    const int from = horizontal ? std::min(sx, px) : std::min(sy, py);
    const int to = horizontal ? std::max(sx, px) : std::max(sy, py);
    // A colour solved inside the line selects the next one and ends the stroke: the rest of
    // the line must not be marked in a colour the player never chose.
    for (int i = from; i <= to && down; ++i)
        SelectCell(activeColor, horizontal ? i : sx, horizontal ? sy : i, true);
    if (down) SelectCell(activeColor, horizontal ? px : sx, horizontal ? sy : py, true);
}

void Pavlon::ShowCounter(engine::Vector2 pointerUnits, int count) {
    if (!counter) return;
    const float offset = kCounterOffset * engine::Scene::ScreenSize().y;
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
    down = false;
    const engine::Vector2 p = CellUnderPointer(data);
    if (Inside(p) && selectOnUp)
        SelectCell(activeColor, static_cast<int>(p.x), static_cast<int>(p.y), true);
    Player& player = *Player::player;
    if (mistakes != mistakesOnStart && player.vol != kLifelessVolume)
        player.depletedLifes = std::min(player.depletedLifes + 1, kMaxLivesLost);
    HideCounter();
}
