#pragma once

namespace engine {
class GameObject;
}
namespace game {
class UI;
}

namespace screens {

// The groups of the in-game bar that are placed as a whole.
struct BarGroups {
    engine::GameObject* panel = nullptr; // the card behind the part outside topUI
    engine::GameObject* coins = nullptr; // coin icon and count
    engine::GameObject* info[3] = {};    // caption and value of size, mistakes, colours left
    engine::GameObject* buttons = nullptr;
    engine::GameObject* mode = nullptr;
    engine::GameObject* modeSelected = nullptr;
    engine::GameObject* hearts = nullptr;
    engine::GameObject* heartSlots = nullptr;
};

// Places the bar's controls for the screen's shape: a tall screen has the bar's top part above
// the board and the colours below it, a wide one a column on each side of the board. The board
// is told how much room the bar takes, so that it fits itself between.
namespace BarLayout {

bool IsTall();
void Place(game::UI& ui, const BarGroups& groups);

} // namespace BarLayout

} // namespace screens
