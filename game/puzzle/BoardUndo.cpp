// The undo history of strokes.
#include "game/puzzle/Board.h"
#include "game/puzzle/SavedBoard.h"

#include <algorithm>

namespace game {

// Reads the cell as it stands, so it must run before the mark changes it. A position gets one
// record per stroke: when the same stroke marks it again, the first record stays, because that one
// holds the state from before the stroke.
void Board::StoreState(int x, int y, int depletedLifes) {
    const bool recorded = std::any_of(gameState.begin(), gameState.end(), [&](const GameState& r) {
        return r.x == x && r.y == y && r.frame == frame;
    });
    if (recorded) return;
    GameState record;
    record.x = x;
    record.y = y;
    record.mistakes = mistakes;
    record.deplete = depletedLifes;
    record.frame = frame;
    record.clr = activeColor;
    for (const BoardPage& page : pages)
        record.state.push_back(page.At(x, y).state);
    gameState.push_back(std::move(record));
}

// Puts the record's position back on every page, and into the saved board, so that a resumed
// level shows what the player sees now.
void Board::RestoreRecord(const GameState& record, std::vector<std::int32_t>* savedBoard) {
    for (std::size_t k = 0; k < pages.size() && k < record.state.size(); ++k) {
        BoardCell& c = pages[k].At(record.x, record.y);
        c.Hide();
        c.state = record.state[k];
        if (c.state == CellState::Wrong) {
            c.SetWrong();
        } else if (c.state == CellState::Painted) {
            c.SetColor();
        } else if (c.state == CellState::MarkedEmpty) {
            c.SetUnused();
            // Set once more after SetUnused, since the mark written to the saved board below is
            // taken from this state.
            c.state = CellState::MarkedEmpty;
        }
        if (!savedBoard) continue;
        // A negative index means there is no place for this cell in the saved board, and the write
        // is skipped.
        const long index =
            SavedBoard::Index(*savedBoard, static_cast<int>(k), record.x, record.y, w, h);
        if (index >= 0)
            (*savedBoard)[static_cast<std::size_t>(index)] = SavedBoard::MarkOf(c.state);
    }
}

// Only the player's own empty marks and no crossings stay, until the next refresh.
void Board::ClearDisplays() {
    for (BoardPage& page : pages) {
        for (BoardCell& c : page.field)
            c.ClearUnused();
        for (auto* lists : {&page.vnums, &page.hnums})
            for (ClueLine& line : *lists)
                for (Clue& clue : line)
                    clue.crossed = false;
    }
}

// Closes the stroke first, then takes back only records of the current frame. A stroke that marked
// nothing therefore leaves the history of earlier strokes untouched.
void Board::CancelStroke(std::vector<std::int32_t>* savedBoard) {
    const bool open = down;
    down = false;
    if (!open || gameState.empty() || gameState.back().frame != frame) return;
    ClearDisplays();
    while (!gameState.empty() && gameState.back().frame == frame) {
        RestoreRecord(gameState.back(), savedBoard);
        gameState.pop_back();
    }
    UpdateField(true);
}

// Takes back the newest stroke as a whole. With records of frames 4, 5, 5 it removes both of frame
// 5 and keeps frame 4.
std::optional<GameState> Board::Undo(std::vector<std::int32_t>* savedBoard) {
    if (gameState.empty()) return std::nullopt;
    ClearDisplays();
    const int strokeFrame = gameState.back().frame;
    const int strokeColor = gameState.back().clr;
    GameState oldest;
    // Runs from newest to oldest, so oldest ends as the stroke's first record, whose mistakes
    // count dates from before its first mark.
    while (!gameState.empty() && gameState.back().frame == strokeFrame) {
        oldest = std::move(gameState.back());
        gameState.pop_back();
        RestoreRecord(oldest, savedBoard);
    }
    UpdateField(true);
    // Marking may have solved the colour and selected the next one, so the stroke's own colour is
    // selected again.
    SelectColor(strokeColor);
    mistakes = oldest.mistakes;
    return oldest;
}

} // namespace game
