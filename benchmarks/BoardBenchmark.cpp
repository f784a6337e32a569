// CPU cost of building the largest shipped level and of one frame (update and draw, headless)
// with it on the screen.
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"
#include "game/board/Pavlon.h"
#include "game/boot/Splash.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "screens/Screens.h"

#include <benchmark/benchmark.h>
#include <set>
#include <tuple>

namespace {

struct Level {
    int vol = 0, lvl = 0, w = 0, h = 0, colors = 0;
};

int OpaqueColors(const engine::Picture& picture) {
    std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colors;
    const auto& rgba = picture.Rgba();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] == 255) colors.insert({rgba[i], rgba[i + 1], rgba[i + 2]});
    return static_cast<int>(colors.size());
}

// The level with the most cells over all its pages.
Level LargestLevel() {
    Level best;
    for (const auto& volume : Data::volumes().ToArray())
        for (int l = 1; l <= volume.count; ++l) {
            auto picture = engine::Assets::LoadPicture(LevelNames::PicturePath(volume.id, l));
            if (!picture) continue;
            const Level level{volume.id, l, picture->Width(), picture->Height(),
                              OpaqueColors(*picture)};
            if (level.w * level.h * level.colors > best.w * best.h * best.colors) best = level;
        }
    return best;
}

class Screen {
public:
    Screen() : window(true, 720, 1280, "bench") {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        engine::Fonts::SetFiles(engine::Assets::FullPath("fonts/regular.otf"),
                                engine::Assets::FullPath("fonts/bold.otf"));
        Splash::enabled = false;
        RegisterScreens();
        engine::Scene::LoadScreen("game");
        Frame();
        board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
        while (board->loading)
            Frame(); // the level the screen opens with
    }
    ~Screen() { engine::Scene::Clear(); }
    void Frame() { engine::Engine::RunFrame(1.0f / 60, &window.GetRenderer()); }
    // Builds the level, frames without drawing, and returns the fixed steps it waited for.
    long Build(const Level& level) {
        const long before = engine::SequenceRunner::Instance().FixedStepCount();
        board->StartSequence(board->LoadLevel(level.vol, level.lvl));
        while (board->loading)
            engine::Engine::RunFrame(1.0f / 60, nullptr);
        return engine::SequenceRunner::Instance().FixedStepCount() - before;
    }
    Pavlon* board = nullptr;

private:
    engine::Window window;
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
    state.SetLabel("vol" + std::to_string(level.vol) + "/" + std::to_string(level.lvl) + " " +
                   std::to_string(level.w) + "x" + std::to_string(level.h) + "x" +
                   std::to_string(level.colors));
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
