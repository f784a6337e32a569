// What one drawn frame costs with a 25 x 25 level zoomed in and panned a little every frame (so
// that every frame is drawn whole), headless at a phone's and a desktop's window size; beside
// it the same board unzoomed, drawn whole each frame.
#include "engine/assets/Assets.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/LevelOnScreen.h"

#include <benchmark/benchmark.h>

namespace {

constexpr bench::Level k25x25{17, 7, 25, 25, 0};

struct ZoomedGame {
    ZoomedGame(int width, int height, float zoom) {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        const std::string data = bench::FreshDataFolder();
        bench::WriteFinishedProfile(data, k25x25);
        app::ProgramOptions options = bench::HeadlessOptions(data);
        options.width = width;
        options.height = height;
        program = std::make_unique<app::Program>(options);
        board = bench::SettleOnLevel(*program);
        loop = std::make_unique<engine::FrameLoop>(program->GetWindow());
        const game::BoardZoom::Frame frame = board->ZoomFrame(board->Fit());
        board->boardZoom.ZoomAt((frame.room.min + frame.room.max) * 0.5f, zoom, frame);
        loop->Step(1.0f / 60, true);
    }
    engine::Renderer& Renderer() { return program->GetWindow().GetRenderer(); }

    std::unique_ptr<app::Program> program;
    game::Pavlon* board = nullptr;
    std::unique_ptr<engine::FrameLoop> loop;
};

// Arguments: window width, height, zoom times 10.
void DrawnFrame(benchmark::State& state) {
    ZoomedGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<float>(state.range(2)) / 10);
    const game::BoardZoom::Frame frame = game.board->ZoomFrame(game.board->Fit());
    float step = 1;
    long drawn = 0, frames = 0;
    for (auto _ : state) {
        // Zoomed, a pan moves everything; unzoomed, the screen is drawn again as it is.
        if (game.board->boardZoom.Zoomed()) {
            game.board->boardZoom.PanBy({step, 0}, frame);
            step = -step;
        } else {
            game.Renderer().Invalidate();
        }
        const long before = game.Renderer().FramesDrawn();
        game.loop->Step(1.0f / 60, true);
        drawn += game.Renderer().FramesDrawn() - before;
        ++frames;
    }
    state.counters["zoom"] = game.board->boardZoom.zoom;
    state.counters["drawnShare"] = static_cast<double>(drawn) / static_cast<double>(frames);
    state.SetLabel("vol17/7 25x25");
}
BENCHMARK(DrawnFrame)
    ->Args({720, 1280, 10})
    ->Args({720, 1280, 25})
    ->Args({1366, 768, 10})
    ->Args({1366, 768, 25})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
