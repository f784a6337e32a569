// CPU cost of building the largest shipped level and of one frame with it on the screen
// (update, and the draw list that finds nothing changed, headless).
#include "engine/core/Engine.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "game/board/Pavlon.h"
#include "support/HeadlessGame.h"
#include "support/LargestLevel.h"

#include <benchmark/benchmark.h>

namespace {

using bench::LargestLevel;
using bench::Level;

class Screen : public bench::HeadlessGame {
public:
    Screen() : board(Find<game::Pavlon>()) {
        while (board->loading)
            Frame(); // the level the screen opens with
    }
    // Builds the level, frames without drawing, and returns the fixed steps it waited for.
    long Build(const Level& level) {
        const long before = engine::SequenceRunner::Instance().FixedStepCount();
        board->StartSequence(board->LoadLevel(level.vol, level.lvl));
        while (board->loading)
            engine::Engine::RunFrame(1.0f / 60, nullptr);
        return engine::SequenceRunner::Instance().FixedStepCount() - before;
    }
    game::Pavlon* board;
};

void BuildLargestLevel(benchmark::State& state) {
    Screen screen;
    const Level level = LargestLevel();
    long steps = 0;
    for (auto _ : state)
        steps = screen.Build(level);
    state.counters["cells"] = level.w * level.h * level.colors;
    state.counters["fixedSteps"] = static_cast<double>(steps);
    state.counters["gameSeconds"] = static_cast<double>(steps) * engine::Time::fixedDeltaTime;
    state.SetLabel(level.Label());
}
BENCHMARK(BuildLargestLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameWithLargestLevel(benchmark::State& state) {
    Screen screen;
    screen.Build(LargestLevel());
    screen.board->SelectColor(0);
    for (int i = 0; i < 120; ++i)
        screen.Frame(); // the board slides in
    for (auto _ : state)
        screen.Frame();
}
BENCHMARK(FrameWithLargestLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
