// Start-up to the first drawn frame of a level, with the fonts and pictures it needs, and the
// memory the process holds once that level is on screen (headless at 1366 x 768).

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/LevelOnScreen.h"

#include <benchmark/benchmark.h>
#include <fstream>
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
        Program program(bench::HeadlessOptions(data));
        program.RunFrame();
        engine::Engine::Draw(program.GetWindow().GetRenderer());
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void MemoryWithTheFirstLevelOnScreen(benchmark::State& state) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    const std::string data = bench::FreshDataFolder();
    bench::WriteFinishedProfile(data, {1, 1});
    for (auto _ : state) {
        Program program(bench::HeadlessOptions(data));
        bench::SettleOnLevel(program);
        engine::Engine::Draw(program.GetWindow().GetRenderer());
        state.counters["rssMB"] = StatusMegabytes("VmRSS");
        state.counters["peakMB"] = StatusMegabytes("VmHWM");
    }
}
BENCHMARK(MemoryWithTheFirstLevelOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
