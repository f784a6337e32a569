#include "game/board/GameColor.h"

#include "engine/core/GameObject.h"
#include "game/board/Cell.h"
#include "game/board/ClueStrip.h"
#include "game/board/Number.h"
#include "game/puzzle/BoardPage.h"

namespace game {

namespace {
std::uint8_t MarksOf(const game::BoardCell& cell, bool symbol) {
    return static_cast<std::uint8_t>((cell.paintShown ? 1 : 0) | (cell.wrongShown ? 2 : 0) |
                                     (cell.emptyMarkShown ? 4 : 0) |
                                     (cell.paintShown && symbol ? 8 : 0));
}
} // namespace

GameColor::GameColor(int c, int width, int height)
    : clr(c), w(width), h(height), field(static_cast<size_t>(width) * height, nullptr),
      shownMarks(field.size(), 0) {}

void GameColor::Activate(bool activate, const game::BoardPage& page) {
    for (engine::GameObject* strip : back)
        strip->SetActive(activate);
    for (auto* lists : {&vnums, &hnums})
        for (auto& line : *lists)
            for (Number* n : line)
                n->gameObject->SetActive(activate);
    for (size_t i = 0; i < field.size(); ++i)
        if (field[i])
            field[i]->gameObject->SetActive(activate ||
                                            page.field[i].state == game::CellState::Painted);
}

void GameColor::Draw(const game::BoardPage& page, const engine::GameObject& cellTemplate,
                     engine::Color tint) {
    const SymbolLook* symbol = symbolOnCells && cellSymbol ? &*cellSymbol : nullptr;
    for (size_t i = 0; i < field.size(); ++i) {
        const std::uint8_t marks = MarksOf(page.field[i], symbol != nullptr);
        if (marks == shownMarks[i] || !field[i]) continue;
        field[i]->Draw(page.field[i], cellTemplate, tint, symbol);
        shownMarks[i] = marks;
    }
    const float gray = (1 - (0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b)) * 0.5f;
    for (auto [views, clues] : {std::pair{&hnums, &page.hnums}, std::pair{&vnums, &page.vnums}})
        for (size_t line = 0; line < views->size() && line < clues->size(); ++line)
            for (size_t i = 0; i < (*views)[line].size() && i < (*clues)[line].size(); ++i)
                (*views)[line][i]->Cross((*clues)[line][i].crossed, gray);
}

void GameColor::PlaceStrips(const BoardShape& shape, bool symbol) {
    symbolOnStrips = symbol;
    const SymbolLook* look = symbol && stripSymbol ? &*stripSymbol : nullptr;
    for (size_t i = 0; i < back.size(); ++i) {
        const bool row = i < static_cast<size_t>(h);
        const int j = static_cast<int>(row ? i : i - static_cast<size_t>(h));
        if (row)
            ClueStrip::PlaceRow(*back[i], j, shape);
        else
            ClueStrip::PlaceColumn(*back[i], j, shape);
        ClueStrip::ShowSymbol(*back[i], row, shape, look);
    }
}

} // namespace game
