// CPU cost of the level browser's previews (one level and the whole of the largest volume,
// drawn headless) and of a frame of the browser with that volume open, left alone and
// scrolling.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/profile/Player.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "game/windows/MessageBox.h"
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
        // A first visit's hint would take the wheel.
        if (auto* hint = Find<MessageBox>()) hint->OK();
        for (int i = 0; i < 60; ++i)
            Frame();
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

// A frame of the browser left alone with a volume open: nothing moves, so nothing is drawn.
// A frame that draws anyway is counted in `drawnPerFrame`, and fails the run.
void FrameOfTheBrowserWithAVolumeOpen(benchmark::State& state) {
    Browser browser;
    browser.Open(LargestVolume());
    for (int i = 0; i < 60; ++i)
        browser.Frame(); // what the opening starts comes to rest
    const long before = browser.Renderer().FramesDrawn();
    long frames = 0;
    for (auto _ : state) {
        browser.Frame();
        ++frames;
    }
    const long drawn = browser.Renderer().FramesDrawn() - before;
    state.counters["drawnPerFrame"] = static_cast<double>(drawn) / static_cast<double>(frames);
    if (drawn > 0)
        state.SkipWithError((std::to_string(drawn) + " of " + std::to_string(frames) +
                             " idle frames drew the browser again")
                                .c_str());
}
BENCHMARK(FrameOfTheBrowserWithAVolumeOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A frame of the browser while its level list scrolls: a wheel notch over the list every 107 ms
// (100 notches in 10.7 s), ten down then ten up, and the glide between them. Every frame draws.
void FrameOfTheBrowserScrolling(benchmark::State& state) {
    Browser browser;
    browser.Open(LargestVolume());
    engine::GameObject& list = *browser.menu->levelsList->Parent();
    engine::Vector2 lowerLeft, size;
    list.LocalRect(lowerLeft, size);
    const engine::Vector2 centre = engine::Renderer::Current()->UnitsToPixels(
        list.LocalToRoot().Apply(lowerLeft + size * 0.5f));
    constexpr int kFramesPerNotch = 6;
    const long before = browser.Renderer().FramesDrawn();
    long frames = 0;
    for (auto _ : state) {
        if (frames % kFramesPerNotch == 0)
            engine::Input::QueueWheel(centre, frames / kFramesPerNotch / 10 % 2 ? 1.0f : -1.0f);
        browser.Frame();
        ++frames;
    }
    const double drawn = static_cast<double>(browser.Renderer().FramesDrawn() - before);
    state.counters["drawnPerFrame"] = drawn / static_cast<double>(frames);
    // A wheel that scrolls nothing measures nothing.
    if (drawn < 0.9 * static_cast<double>(frames))
        state.SkipWithError("the wheel did not scroll the level list");
}
BENCHMARK(FrameOfTheBrowserScrolling)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
