// CPU cost of the level browser's previews (one level and the whole of the largest volume,
// drawn headless) and of one frame of the browser with that volume open.
#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/profile/Player.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

using namespace game;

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

class Browser : public bench::HeadlessGame {
public:
    Browser() : menu(Find<Menu>()) {
        Player::player->menu = true;
        for (int i = 0; i < 90; ++i)
            Frame(); // the browser fades in
    }
    // Opens the volume as its tile would and lets the browser draw its previews.
    void Open(const DataTypes::Volumes& volume) {
        menu->PopulateLevels(volume.id);
        menu->levels->SetActive(true);
        menu->volumes->SetActive(false);
        Frame();
    }
    Menu* menu;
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
