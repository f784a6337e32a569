// Cost of a long drag on the largest level (by cells over all its pages): every pointer movement
// marks the whole line again from the start cell and refreshes the clues twice per refreshing mark.
// A frame at 60 Hz has 16.7 ms; one movement arrives per frame at most.

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/board/Pavlon.h"
#include "game/boot/Splash.h"
#include "game/profile/Player.h"
#include "screens/Screens.h"
#include "support/LargestLevel.h"

#include <benchmark/benchmark.h>

using namespace game;

namespace {

struct BoardOnScreen {
    engine::Window window{true, 720, 1280, "drag"};
    Pavlon* board = nullptr;
    bench::Level level;

    BoardOnScreen() {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        Splash::enabled = false;
        screens::RegisterScreens();
        engine::Scene::LoadScreen("game");
        Frames(1);
        board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
        for (int guard = 0; board->loading && guard < 1000; ++guard)
            Frames(1);
        level = bench::LargestLevel();
        board->StartSequence(board->LoadLevel(level.vol, level.lvl));
        for (int guard = 0; board->loading && guard < 10000; ++guard)
            Frames(1);
        Frames(90); // slide into place
        board->SelectColor(0);
        Player::player->undos = 1 << 30;
    }
    ~BoardOnScreen() { engine::Engine::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::RunFrame(engine::Time::fixedDeltaTime, nullptr);
    }

    engine::PointerEvent At(int x, int y) const {
        float left, bottom, width, height;
        board->FieldScreenRect(left, bottom, width, height);
        const float size = width / static_cast<float>(board->puzzle.w);
        const engine::Renderer& r = *engine::Renderer::Current();
        const engine::Vector2 pixels{left + (x + 0.5f) * size,
                                     r.PixelHeight() - (bottom + (y + 0.5f) * size)};
        return {pixels, r.PixelsToUnits(pixels), 0, nullptr};
    }
};

// One whole drag along a row on fresh cells: each iteration undoes its stroke (untimed) so that
// the next one meets the same board. The argument is the row's place, in percent of the way
// from the bottom row to the top one, so that every row drawn from lies on the level.
void BM_DragAcrossRow(benchmark::State& state) {
    BoardOnScreen screen;
    Pavlon& board = *screen.board;
    const int y = static_cast<int>(state.range(0)) * (board.puzzle.h - 1) / 100;
    const int moves = board.puzzle.w - 1;
    for (auto _ : state) {
        const size_t before = board.puzzle.gameState.size();
        board.OnPointerDown(screen.At(0, y));
        for (int x = 1; x < board.puzzle.w; ++x)
            board.OnPointerMove(screen.At(x, y));
        board.OnPointerUp(screen.At(board.puzzle.w - 1, y));
        state.PauseTiming();
        // A drag that marks nothing measures nothing.
        if (board.puzzle.gameState.size() == before) {
            state.SkipWithError(
                ("the drag along row " + std::to_string(y) + " marked nothing").c_str());
            break;
        }
        board.Undo();
        board.SelectColor(0);
        state.ResumeTiming();
    }
    state.counters["moves"] = moves;
    state.SetLabel(screen.level.Label() + " row " + std::to_string(y));
    // Seconds of marking per pointer movement.
    state.counters["per_move"] = benchmark::Counter(
        moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragAcrossRow)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The last movement of a full-width drag alone: a mark for every cell of an already marked line
// and the end cell, the most a single movement does.
void BM_LastMoveOfFullRow(benchmark::State& state) {
    BoardOnScreen screen;
    Pavlon& board = *screen.board;
    const int y = board.puzzle.h / 2;
    board.OnPointerDown(screen.At(0, y));
    for (int x = 1; x < board.puzzle.w - 1; ++x)
        board.OnPointerMove(screen.At(x, y));
    const engine::PointerEvent last = screen.At(board.puzzle.w - 1, y);
    for (auto _ : state)
        board.OnPointerMove(last);
    board.OnPointerUp(last);
}
BENCHMARK(BM_LastMoveOfFullRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
