// The undo history of strokes and the saved board that lets a level be resumed.
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <algorithm>
#include <cmath>

namespace {
// Index of cell (x, y) of page k in the saved board; -1 when the board does not hold it.
long SavedIndex(const IntList& saved, int k, int x, int y, int w, int h) {
    const long index = (static_cast<long>(k) * h + y) * w + x;
    if (!saved || k < 0 || index < 0 || index >= static_cast<long>(saved->size())) return -1;
    return index;
}

// The saved board keeps only the player's marks; every other state reads as never marked.
int32_t SavedValue(int state) {
    const bool mark =
        state == Cell::kPainted || state == Cell::kWrong || state == Cell::kMarkedEmpty;
    return mark ? state : 0;
}
} // namespace

void Pavlon::StoreState(int x, int y) {
    const bool recorded = std::any_of(gameState.begin(), gameState.end(), [&](const GameState& r) {
        return r.x == x && r.y == y && r.frame == frame;
    });
    if (recorded) return;
    GameState record;
    record.x = x;
    record.y = y;
    record.mistakes = mistakes;
    record.deplete = Player::player->depletedLifes;
    record.frame = frame;
    record.clr = activeColor;
    for (const GameColor& page : pages)
        record.state.push_back(page.At(x, y)->state);
    gameState.push_back(std::move(record));
}

void Pavlon::SaveCell(const Cell& c, int x, int y) {
    Player& player = *Player::player;
    player.completeColors = completeColors;
    player.vol = vol;
    player.lvl = lvl;
    player.mistakes = mistakes;
    player.leveltime = static_cast<int32_t>(std::trunc(time));
    if (const long index = SavedIndex(player.currentLevel, activeColor, x, y, w, h); index >= 0)
        (*player.currentLevel)[static_cast<size_t>(index)] = c.state;
    player.needSave = true;
}

// Puts the record's position back on every page, and into the saved board, so that a resumed
// level shows what the player sees now.
void Pavlon::RestoreRecord(const GameState& record) {
    Player& player = *Player::player;
    for (size_t k = 0; k < pages.size() && k < record.state.size(); ++k) {
        GameColor& page = pages[k];
        Cell& c = *page.At(record.x, record.y);
        c.Hide();
        c.state = record.state[k];
        if (c.state == Cell::kWrong) {
            c.SetWrong(*cell);
        } else if (c.state == Cell::kPainted) {
            c.SetColor(*cell, colors[static_cast<size_t>(page.clr)]);
        } else if (c.state == Cell::kMarkedEmpty) {
            c.SetUnused(*cell);
            c.state = Cell::kMarkedEmpty;
        }
        const long index =
            SavedIndex(player.currentLevel, static_cast<int>(k), record.x, record.y, w, h);
        if (index >= 0) (*player.currentLevel)[static_cast<size_t>(index)] = SavedValue(c.state);
    }
}

void Pavlon::Undo() {
    Player& player = *Player::player;
    if (gameState.empty() || player.undos < 1) return;
    for (GameColor& page : pages) {
        for (Cell* c : page.field)
            c->ClearUnused();
        for (auto* lists : {&page.vnums, &page.hnums})
            for (auto& line : *lists)
                for (Number* n : line)
                    n->Cross(false);
    }
    const int strokeFrame = gameState.back().frame;
    const int strokeColor = gameState.back().clr;
    GameState oldest;
    while (!gameState.empty() && gameState.back().frame == strokeFrame) {
        oldest = std::move(gameState.back());
        gameState.pop_back();
        RestoreRecord(oldest);
    }
    player.undos -= 1;
    player.needSave = true;
    UpdateField(true);
    SelectColor(strokeColor);
    mistakes = oldest.mistakes;
    player.depletedLifes = oldest.deplete;
    player.mistakes = mistakes;
}
