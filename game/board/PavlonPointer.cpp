// Strokes on the board: a pointer press, its movements and its release become the stroke's
// marks on the puzzle; what they did is played, drawn and kept in the player's saved board.
#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/Coin.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/content/GameVolumes.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"
#include "game/puzzle/SavedBoard.h"
#include "game/puzzle/Scoring.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr int kSecondaryButton = 1;
constexpr float kCounterOffset = 0.07f; // of the screen height
constexpr float kFlyingCoinScale = 0.65f;
constexpr int kFailEventMistakes = 10;
} // namespace

engine::Vector2 Pavlon::PositionToCell(engine::Vector2 position) const {
    if (!field || puzzle.w <= 0 || puzzle.h <= 0) return {-1, -1};
    // Zoomed in, the clue bands lie over the grid's edge and the room ends before the grid.
    if (!placement.OpensOnCells(gameObject->LocalToRoot().Inverse().Apply(position)))
        return {-1, -1};
    engine::Vector2 lowerLeft, size;
    field->LocalRect(lowerLeft, size);
    if (size.x <= 0) return {-1, -1};
    const engine::Vector2 local = field->LocalToRoot().Inverse().Apply(position) - lowerLeft;
    const float cell = size.x / static_cast<float>(puzzle.w);
    const int x = static_cast<int>(std::floor(local.x / cell));
    const int y = static_cast<int>(std::floor(local.y / cell));
    return {x < 0 || x >= puzzle.w ? -1.0f : static_cast<float>(x),
            y < 0 || y >= puzzle.h ? -1.0f : static_cast<float>(y)};
}

game::GridCell Pavlon::CellUnderPointer(const engine::PointerEvent& data) const {
    const engine::Vector2 p = PositionToCell(data.position);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void Pavlon::OnPointerDown(const engine::PointerEvent& data) {
    if (StartsPan(data)) return;
    // Before the tutorial has locked its cells, its level takes no mark.
    if (TutorialAwaitsStart()) return;
    pressedBoardAt = gameObject->localPosition;
    stroke.PointerDown(puzzle, CellUnderPointer(data), data.button == kSecondaryButton);
}

void Pavlon::OnPointerMove(const engine::PointerEvent& data) {
    if (panning) {
        PanTo(data.position);
        return;
    }
    const game::StrokeMove move = stroke.MoveFor(puzzle, CellUnderPointer(data));
    Play(stroke.ApplyMove(puzzle, move, PlayerContext()));
    if (move.counted > 0 && stroke.Down(puzzle)) ShowCounter(data.position, move.counted);
}

void Pavlon::ShowCounter(engine::Vector2 pointerUnits, int count) {
    if (!counter) return;
    const float offset = kCounterOffset * engine::Scene::ScreenSize().y;
    RootSpace::Place(*counter, pointerUnits + (stroke.dir == 1 ? engine::Vector2{0, offset}
                                                               : engine::Vector2{-offset, 0}));
    counter->SetActive(true);
    if (auto* image = counter->GetComponent<engine::Image>(); image && puzzle.activeColor >= 0)
        image->color = colors[static_cast<size_t>(puzzle.activeColor)];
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
    const bool tap = stroke.Down(puzzle) && stroke.selectOnUp;
    // A board that moved under a still finger (it slides in) is tapped where the finger landed.
    const bool boardMoved = gameObject->localPosition != pressedBoardAt;
    const game::GridCell at = tap && boardMoved ? stroke.start : CellUnderPointer(data);
    Play(stroke.PointerUp(puzzle, at, PlayerContext()));
    EndStroke();
    if (tap && !at.Inside()) TappedOffTheCells(data.position);
}

void Pavlon::OnPointerCancel(const engine::PointerEvent&) {
    if (panning) {
        panning = false;
        return;
    }
    const bool open = stroke.Down(puzzle);
    KeepInSavedBoard(stroke.Cancel(puzzle));
    if (open) Redraw();
    EndStroke();
}

// A stroke costs a life when it made a mistake, however many.
void Pavlon::EndStroke() {
    Player& player = *Player::player;
    if (stroke.MadeMistake(puzzle) && CostsLives(player.vol))
        player.depletedLifes = std::min(player.depletedLifes + 1, game::kLives);
    HideCounter();
}

game::MarkContext Pavlon::PlayerContext() const {
    const Player& player = *Player::player;
    // During the tutorial a painted coin stays where it is.
    return {.depletedLifes = player.depletedLifes,
            .collectCoins = player.tutorial == TutorialProgress::kFinished};
}

bool Pavlon::SelectCell(int ccolor, int x, int y, bool update) {
    const game::MarkResult mark =
        puzzle.SelectCell(ccolor, x, y, update, stroke.Marking(PlayerContext()));
    Play({mark});
    return mark.taken;
}

void Pavlon::Play(const std::vector<game::MarkResult>& marks) {
    if (marks.empty()) return;
    if (hint) hint->SetActive(false);
    for (const game::MarkResult& mark : marks) {
        if (!mark.taken) continue;
        arePlaying = true;
        if (mark.painted) hasChanged = true;
        if (mark.coinFound) FlyCoin(mark.cell);
        if (mark.sound != game::MarkResult::Sound::None)
            AudioManager::Sfx(mark.sound == game::MarkResult::Sound::Good ? "good" : "bad");
        if (mark.paintedByMistake && IsFirstGameFirstLevel(vol, lvl) &&
            mark.mistakes == kFailEventMistakes)
            engine::UsageStats::Event("level_1_fail");
        if (mark.saved) KeepInSavedBoard(*mark.saved);
        SaveCounters();
    }
    Redraw();
}

void Pavlon::KeepInSavedBoard(const game::SavedCell& cell) {
    if (const auto& saved = Player::player->currentLevel)
        game::SavedBoard::Keep(*saved, cell, puzzle.w, puzzle.h);
}

void Pavlon::KeepInSavedBoard(const std::vector<game::SavedCell>& cells) {
    for (const game::SavedCell& c : cells)
        KeepInSavedBoard(c);
}

void Pavlon::SaveCounters() {
    Player& player = *Player::player;
    player.completeColors = puzzle.completeColors;
    player.vol = vol;
    player.lvl = lvl;
    player.mistakes = puzzle.mistakes;
    player.leveltime = engine::SaturatingInt32(time);
    player.needSave = true;
}

void Pavlon::FlyCoin(game::GridCell at) {
    if (coin) {
        engine::GameObject* flying = engine::GameObject::Instantiate(*coin, coin->Parent());
        // Every page lies in the same place: any page's cell is where the coin was found.
        const Cell* found = pageObjects.front().At(at.x, at.y);
        RootSpace::Place(*flying, RootSpace::PositionOf(*found->gameObject));
        flying->localScale = {kFlyingCoinScale, kFlyingCoinScale};
        flying->SetActive(true);
        if (Coin* component = flying->GetComponent<Coin>()) component->target = coinTarget;
    }
    AudioManager::Sfx("coin");
}

} // namespace game
