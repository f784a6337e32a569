#pragma once

#include "game/puzzle/BoardPage.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/MarkMode.h"
#include "game/puzzle/SavedBoard.h"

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

// What a mark is made with: the stroke's mode and number (its marks are taken back together),
// and the player's side: the lives already lost (kept in undo records) and whether a painted
// coin is collected.
struct MarkContext {
    MarkMode mode = MarkMode::Paint;
    int stroke = 0;
    int depletedLifes = 0;
    bool collectCoins = true;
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
    int mistakes = 0;               // the board's mistakes after the mark
    std::optional<SavedCell> saved; // the saved board's entry the mark changed
};

// What taking back a stroke did: its oldest record, and the saved board's entries it changed.
struct TakeBack {
    std::optional<GameState> oldest;
    std::vector<SavedCell> saved;
};

// A colour nonogram in play: the colour pages with their cell states and clues, the undo
// history and the solved colours. The stroke in progress is a Stroke's, and the player's saved
// board is the board component's: a mark reports the entry it changed. It holds no engine
// types: the board component feeds it marks and draws what it holds.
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
    std::optional<std::vector<std::int32_t>> lockedCells; // when set, only these x + y * w
    std::vector<GameState> gameState;                     // undo history, oldest first
    // Raised by every SelectColor, so that a view knows to show the pages and a stroke that the
    // colour it marks in has gone.
    int selections = 0;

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

    MarkResult SelectCell(int ccolor, int x, int y, bool update, const MarkContext& context);
    void SelectColor(int id);
    void UpdateField(bool all);
    void StoreState(int x, int y, const MarkContext& context);
    // Takes back the last stroke; no oldest record when there is none.
    TakeBack Undo();
    // Takes back the marks of stroke `stroke` when it made the last ones; its mistakes still
    // count (a press that turned into a pinch must not try cells for free).
    TakeBack TakeBackStroke(int stroke);
    bool MarkedInStroke(GridCell c, int stroke) const;
    // The cells of the active colour still to paint, x outer and y inner.
    std::vector<GridCell> HintCells() const;
    int GetColorAt(int x, int y) const;
    BoardPage* ActivePage();
    const BoardPage* ActivePage() const;

private:
    void ClearDisplays();
    bool ActOnCell(BoardPage& page, int x, int y, MarkResult& result, const MarkContext& context);
    void PaintCell(BoardPage& page, int x, int y, MarkResult& result, const MarkContext& context);
    bool HasPaintedCellElsewhere(int page, int x, int y) const;
    void RefreshPage(BoardPage& page);
    void AutoEmpty(BoardPage& page, int x, int y);
    void RestoreRecord(const GameState& record, std::vector<SavedCell>& saved);
};

} // namespace game
