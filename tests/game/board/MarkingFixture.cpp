#include "MarkingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
enum Kind { kDown, kMove, kUp };
constexpr int kSlideFrames = 90; // the board slides in within a second
} // namespace

void MarkingFixture::SetUp() {
    BoardFixture::SetUp();
    window = std::make_unique<engine::Window>(true, 720, 1280, "marking");
    ASSERT_TRUE(window->Ok());
}

void MarkingFixture::TearDown() {
    BoardFixture::TearDown();
    // Released after the base fixture has torn down, so the window is still there while that runs.
    window.reset();
}

game::Pavlon& MarkingFixture::Open(const std::vector<std::string>& rows, int vol, int lvl) {
    WritePicture("vol" + std::to_string(vol) + "/" + std::to_string(lvl), rows, kColors);
    board = &OpenBoard(vol, lvl);
    Frames(kSlideFrames);
    for (game::BoardPage& page : board->puzzle.pages)
        for (game::BoardCell& c : page.field)
            c.coin = false;
    board->SelectColor(0);
    return *board;
}

engine::Vector2 MarkingFixture::CellPixels(int x, int y) const {
    float left, bottom, width, height;
    board->FieldScreenRect(left, bottom, width, height);
    const float size = width / static_cast<float>(board->puzzle.w);
    const float pixelHeight = static_cast<float>(engine::Renderer::Current()->PixelHeight());
    return {left + (x + 0.5f) * size, pixelHeight - (bottom + (y + 0.5f) * size)};
}

void MarkingFixture::Send(int kind, engine::Vector2 pixels, int button) {
    const engine::PointerEvent event{pixels, engine::Renderer::Current()->PixelsToUnits(pixels),
                                     button, nullptr};
    if (kind == kDown) board->OnPointerDown(event);
    if (kind == kMove) board->OnPointerMove(event);
    if (kind == kUp) board->OnPointerUp(event);
}

void MarkingFixture::Down(int x, int y, int button) {
    Send(kDown, CellPixels(x, y), button);
}
// Moves and releases carry button 0 even in a stroke begun with another button.
void MarkingFixture::Move(int x, int y) {
    Send(kMove, CellPixels(x, y), 0);
}
void MarkingFixture::Up(int x, int y) {
    Send(kUp, CellPixels(x, y), 0);
}

void MarkingFixture::Tap(int x, int y, int button) {
    Down(x, y, button);
    Up(x, y);
}

void MarkingFixture::Drag(int x1, int y1, int x2, int y2, int button) {
    Down(x1, y1, button);
    // The longer axis sets the number of moves, so no cell along it is skipped. From (0, 0) to (4,
    // 2) the moves visit (1, 1), (2, 1), (3, 2) and (4, 2). Equal ends give no steps, so nothing
    // is divided by zero.
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 1; i <= steps; ++i)
        Move(x1 + static_cast<int>(std::lround((x2 - x1) * static_cast<double>(i) / steps)),
             y1 + static_cast<int>(std::lround((y2 - y1) * static_cast<double>(i) / steps)));
    Up(x2, y2);
}
