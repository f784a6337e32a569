#pragma once

#include "game/puzzle/BoardPage.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/MarkMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game {

// A grid position; a component is -1 when the position lies outside the grid on that axis.
struct GridCell {
    int x = -1;
    int y = -1;
    bool Inside() const { return x >= 0 && y >= 0; }
};

// What the player's side of a mark is: the lives already lost (kept in undo records), whether a
// painted coin is collected, and the saved board that receives every accepted mark.
struct MarkContext {
    int depletedLifes = 0;
    bool collectCoins = true;
    std::vector<std::int32_t>* savedBoard = nullptr;
};

// What one mark did, so that the screen can play it.
struct MarkResult {
    enum class Sound { None, Good, Bad };

    bool taken = false; // false: refused (outside, another colour, locked out, no page)
    GridCell cell;
    Sound sound = Sound::None;
    bool painted = false;          // a cell of the page's colour was painted
    bool paintedByMistake = false; // ... in mark-empty mode
    bool coinFound = false;
    int mistakes = 0; // the board's mistakes after the mark
};

// The cells one pointer movement marks, in order, and the length a locked stroke counts.
struct StrokeMove {
    std::vector<GridCell> cells;
    int counted = 0; // 0 while the stroke's direction is undecided
};

// A colour nonogram in play: the colour pages with their cell states and clues, the stroke in
// progress, the undo history and the solved colours. It holds no engine types: the board
// component feeds it strokes and draws what it holds.
class Board {
public:
    // Coins hidden under the cells of a level: at most kMaxCoins, each cell drawing one with a
    // chance of kCoinPercent in a hundred.
    static constexpr int kMaxCoins = 10;
    static constexpr int kCoinPercent = 9;
    // Whether a cell whose draw from 0 to 99 is `percentile` hides a coin: the highest draws do.
    static constexpr bool HidesCoin(int percentile) { return percentile >= 100 - kCoinPercent; }

    std::vector<Rgba> palette; // index = colour id = page
    std::shared_ptr<std::vector<std::int32_t>> completeColors =
        std::make_shared<std::vector<std::int32_t>>();
    std::vector<BoardPage> pages;
    int activeColor = -1;
    int w = 0;
    int h = 0;
    int maxHNums = 0;
    int maxVNums = 0;
    int mistakes = 0;
    int hard = -1; // 1: hard difficulty (no automatic empty marks, lines crossed only when done)

    // The stroke in progress.
    MarkMode mode = MarkMode::Paint; // chosen in the bar
    MarkMode currentMode = MarkMode::Paint;
    GridCell start;
    bool down = false;
    int dir = 0; // 0 undecided, 1 horizontal, -1 vertical
    bool selectOnUp = false;
    int mistakesOnStart = 0;
    int frame = 0;                                        // stroke counter
    std::optional<std::vector<std::int32_t>> lockedCells; // when set, only these x + y * w
    std::vector<GameState> gameState;                     // undo history, oldest first
    int selections = 0; // raised by every SelectColor, so that a view knows to show the pages

    // The whole board of a picture at once. A level on screen is built in the same steps
    // spread over several frames: StartBuild, AddPage for every colour, StartClues, then the
    // clue lines of every page.
    static Board FromGrid(const ColorGrid& grid);
    void StartBuild(const ColorGrid& grid);
    void AddPage(const ColorGrid& grid, int k);
    void StartClues();
    void AddRowClues(BoardPage& page, const ColorGrid& grid, int y);
    void AddColumnClues(BoardPage& page, const ColorGrid& grid, int x);
    // Takes over the marks of a saved board of the right length.
    void RestoreMarks(const std::vector<std::int32_t>& saved);

    MarkResult SelectCell(int ccolor, int x, int y, bool update, MarkContext& context);
    void SelectColor(int id);
    void UpdateField(bool all);
    void StoreState(int x, int y, int depletedLifes);
    // Takes back the last stroke and returns its oldest record; nothing when there is none.
    std::optional<GameState> Undo(std::vector<std::int32_t>* savedBoard);
    // The cells of the active colour still to paint, x outer and y inner.
    std::vector<GridCell> HintCells() const;
    int GetColorAt(int x, int y) const;
    BoardPage* ActivePage();
    const BoardPage* ActivePage() const;

    // Strokes, in grid cells.
    void PointerDown(GridCell at, bool secondary);
    StrokeMove MoveFor(GridCell at);
    std::vector<MarkResult> ApplyMove(const StrokeMove& move, MarkContext& context);
    // Ends the stroke: marks a tap's cell, or a locked stroke's line up to the release point.
    std::vector<MarkResult> PointerUp(GridCell at, MarkContext& context);
    bool StrokeMadeMistake() const { return mistakes != mistakesOnStart; }
    // Ends the stroke in progress and takes back the cells it marked; its mistakes still
    // count (a press that turned into a pinch must not try cells for free).
    void CancelStroke(std::vector<std::int32_t>* savedBoard);

private:
    StrokeMove LockedLine(GridCell at) const;
    bool MarkedInStroke(GridCell c) const;
    void ClearDisplays();
    bool ActOnCell(BoardPage& page, int x, int y, MarkResult& result, const MarkContext& context);
    void PaintCell(BoardPage& page, int x, int y, MarkResult& result, const MarkContext& context);
    bool HasPaintedCellElsewhere(int page, int x, int y) const;
    void RefreshPage(BoardPage& page);
    void AutoEmpty(BoardPage& page, int x, int y);
    void RestoreRecord(const GameState& record, std::vector<std::int32_t>* savedBoard);
};

} // namespace game
