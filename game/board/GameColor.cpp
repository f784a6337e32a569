#include "game/board/GameColor.h"

#include "engine/core/GameObject.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"

GameColor::GameColor(int c, int width, int height)
    : clr(c), w(width), h(height), field(static_cast<size_t>(width) * height, nullptr) {}

void GameColor::Activate(bool activate) {
    for (engine::GameObject* strip : back)
        strip->SetActive(activate);
    for (auto* lists : {&vnums, &hnums})
        for (auto& line : *lists)
            for (Number* n : line)
                n->gameObject->SetActive(activate);
    for (Cell* cell : field)
        if (cell) cell->gameObject->SetActive(activate || cell->state == Cell::kPainted);
}
