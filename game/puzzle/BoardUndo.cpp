// The undo history of strokes.
#include "game/puzzle/Board.h"
#include "game/puzzle/SavedBoard.h"

#include <algorithm>

namespace game {

bool Board::MarkedInStroke(GridCell c, int stroke) const {
    return std::any_of(gameState.begin(), gameState.end(), [&](const GameState& r) {
        return r.frame == stroke && r.x == c.x && r.y == c.y;
    });
}

void Board::StoreState(int x, int y, const MarkContext& context) {
    if (MarkedInStroke({x, y}, context.stroke)) return;
    GameState record;
    record.x = x;
    record.y = y;
    record.mistakes = mistakes;
    record.deplete = context.depletedLifes;
    record.frame = context.stroke;
    record.clr = activeColor;
    for (const BoardPage& page : pages)
        record.state.push_back(page.At(x, y).state);
    gameState.push_back(std::move(record));
}

// Puts the record's position back on every page, and reports it for the saved board, so that a
// resumed level shows what the player sees now.
void Board::RestoreRecord(const GameState& record, std::vector<SavedCell>& saved) {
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
            c.state = CellState::MarkedEmpty;
        }
        saved.push_back({static_cast<int>(k), record.x, record.y, SavedBoard::MarkOf(c.state)});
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

TakeBack Board::TakeBackStroke(int stroke) {
    TakeBack taken;
    if (gameState.empty() || gameState.back().frame != stroke) return taken;
    ClearDisplays();
    while (!gameState.empty() && gameState.back().frame == stroke) {
        taken.oldest = std::move(gameState.back());
        gameState.pop_back();
        RestoreRecord(*taken.oldest, taken.saved);
    }
    UpdateField(true);
    return taken;
}

TakeBack Board::Undo() {
    if (gameState.empty()) return {};
    const int strokeColor = gameState.back().clr;
    TakeBack taken = TakeBackStroke(gameState.back().frame);
    SelectColor(strokeColor);
    mistakes = taken.oldest->mistakes;
    return taken;
}

} // namespace game
