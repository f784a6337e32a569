// Start-up to the first drawn frame of a level, with the fonts and pictures it needs, and the
// memory the process holds once that level is on screen (headless at 1366 x 768).

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "support/LevelOnScreen.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A figure of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

void StartToFirstFrame(benchmark::State& state) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    const std::string data = bench::FreshDataFolder();
    bench::WriteFinishedProfile(data, {1, 1});
    for (auto _ : state) {
        auto program = std::make_unique<app::Program>(bench::HeadlessOptions(data));
        // The boot screen's frame builds the game screen, which is drawn once it has started.
        do
            program->RunFrame();
        while (engine::Engine::ScreenAwaitsFirstDraw());
        engine::Engine::Draw(program->GetWindow().GetRenderer());
        state.PauseTiming(); // closing the audio device waits for its thread: not start-up
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest part of the first frame: a level's background read from its file and scaled to
// cover the screen, as the game screen's backgrounds draw it.
void BackgroundReadAndScaled(benchmark::State& state) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    engine::Window window(true, 1366, 768, "background");
    engine::Renderer& renderer = window.GetRenderer();
    for (auto _ : state) {
        engine::Assets::ForgetPictures();
        const auto picture = engine::Assets::LoadPicture("vol1/bg");
        if (!picture) {
            state.SkipWithError("no vol1/bg picture");
            break;
        }
        const float keep = 768.0f / 1366.0f;
        const engine::PictureRegion region{0, (1 - keep) / 2, 1, (1 + keep) / 2, 1366, 768};
        benchmark::DoNotOptimize(renderer.Ok() ? picture->ScaledCopy(renderer, region) : nullptr);
    }
}
BENCHMARK(BackgroundReadAndScaled)->Unit(benchmark::kMillisecond)->UseRealTime();

void MemoryWithTheFirstLevelOnScreen(benchmark::State& state) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    const std::string data = bench::FreshDataFolder();
    bench::WriteFinishedProfile(data, {1, 1});
    for (auto _ : state) {
        app::Program program(bench::HeadlessOptions(data));
        bench::SettleOnLevel(program);
        engine::Engine::Draw(program.GetWindow().GetRenderer());
        state.counters["rssMB"] = StatusMegabytes("VmRSS");
        state.counters["peakMB"] = StatusMegabytes("VmHWM");
    }
}
BENCHMARK(MemoryWithTheFirstLevelOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
