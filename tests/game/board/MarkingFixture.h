#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Window.h"
#include "support/BoardFixture.h"

#include <memory>

namespace game {
class Pavlon;
}

// A built board on a headless surface, so that strokes go through the board's pointer handlers
// at the pixel centres of grid cells, as a finger or mouse would give them.
class MarkingFixture : public BoardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws the picture as level (vol, lvl), builds it, slides the board into place and
    // selects colour 0. Coins are cleared so that no test depends on where chance put them.
    game::Pavlon& Open(const std::vector<std::string>& rowsTopFirst, int vol = 3, int lvl = 1);

    engine::Vector2 CellPixels(int x, int y) const; // window pixels, origin top-left
    void Down(int x, int y, int button = 0);
    void Move(int x, int y);
    void Up(int x, int y);
    void Tap(int x, int y, int button = 0);
    // Press on (x1, y1), move cell by cell to (x2, y2), release there.
    void Drag(int x1, int y1, int x2, int y2, int button = 0);

    game::Pavlon* board = nullptr;

private:
    void Send(int kind, engine::Vector2 pixels, int button);
    std::unique_ptr<engine::Window> window;
};
