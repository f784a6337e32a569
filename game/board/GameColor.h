#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}
class Cell;
class Number;

// One colour page of a level: its cells, its row and column clues and its clue strips.
class GameColor {
public:
    int clr = 0;
    int w = 0;
    int h = 0;
    std::vector<Cell*> field;                // [x + y * w]
    std::vector<std::vector<Number*>> hnums; // [0] is the top row; rightmost run first
    std::vector<std::vector<Number*>> vnums; // [0] is the rightmost column; lowest run first
    std::vector<engine::GameObject*> back;   // row strips, then column strips

    GameColor(int clr, int w, int h);
    Cell*& At(int x, int y) { return field[static_cast<size_t>(x + y * w)]; }
    Cell* At(int x, int y) const { return field[static_cast<size_t>(x + y * w)]; }

    // Shows the page's clues and unpainted cells, or hides them (painted cells stay shown).
    void Activate(bool activate);
};
