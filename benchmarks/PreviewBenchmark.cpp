// CPU cost of the level browser's previews (one level and the whole of the largest volume,
// drawn headless) and of one frame of the browser with that volume open.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"
#include "game/boot/Splash.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/content/Typefaces.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/profile/Player.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "screens/Screens.h"

#include <benchmark/benchmark.h>

namespace {

// The volume whose pictures hold the most cells.
const DataTypes::Volumes& LargestVolume() {
    const DataTypes::Volumes* best = nullptr;
    long bestCells = 0;
    for (const auto& volume : Data::volumes().ToArray()) {
        long cells = 0;
        for (int l = 1; l <= volume.count; ++l)
            if (auto p = engine::Assets::LoadPicture(LevelNames::PicturePath(volume.id, l),
                                                     game::maxLevelPictureSide))
                cells += static_cast<long>(p->Width()) * p->Height();
        if (cells > bestCells) {
            bestCells = cells;
            best = &volume;
        }
    }
    return *best;
}

class Browser {
public:
    Browser() : window(true, 720, 1280, "bench") {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        Typefaces::Register();
        Splash::enabled = false;
        RegisterScreens();
        engine::Scene::LoadScreen("game");
        Frame();
        menu = engine::Scene::Root().GetComponentInChildren<Menu>(true);
        Player::player->menu = true;
        for (int i = 0; i < 90; ++i)
            Frame(); // the browser fades in
    }
    ~Browser() { engine::Scene::Clear(); }
    void Frame() { engine::Engine::RunFrame(1.0f / 60, &window.GetRenderer()); }
    // Opens the volume as its tile would and lets the browser draw its previews.
    void Open(const DataTypes::Volumes& volume) {
        menu->PopulateLevels(volume.id);
        menu->levels->SetActive(true);
        menu->volumes->SetActive(false);
        Frame();
    }
    Menu* menu = nullptr;

private:
    engine::Window window;
};

void PreviewOfOneLevel(benchmark::State& state) {
    Browser browser;
    const DataTypes::Volumes& volume = LargestVolume();
    for (auto _ : state)
        benchmark::DoNotOptimize(browser.menu->PreviewLevel(volume.id, volume.count, {}));
    state.SetLabel("vol" + std::to_string(volume.id) + "/" + std::to_string(volume.count));
}
BENCHMARK(PreviewOfOneLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PreviewsOfTheLargestVolume(benchmark::State& state) {
    Browser browser;
    const DataTypes::Volumes& volume = LargestVolume();
    for (auto _ : state)
        for (int l = 1; l <= volume.count; ++l)
            benchmark::DoNotOptimize(browser.menu->PreviewLevel(volume.id, l, {}));
    state.SetLabel("vol" + std::to_string(volume.id) + ", " + std::to_string(volume.count) +
                   " levels");
}
BENCHMARK(PreviewsOfTheLargestVolume)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameOfTheBrowserWithAVolumeOpen(benchmark::State& state) {
    Browser browser;
    browser.Open(LargestVolume());
    for (auto _ : state)
        browser.Frame();
}
BENCHMARK(FrameOfTheBrowserWithAVolumeOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
