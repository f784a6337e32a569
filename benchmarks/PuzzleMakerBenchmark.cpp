// CPU cost of making a puzzle of each sample picture (tests/data/pictures): the whole making,
// and the longest single step of it, which is what one frame of the importer spends.
#include "engine/assets/Assets.h"
#include "engine/assets/PictureFile.h"
#include "game/puzzle/PuzzleMaker.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

game::PicturePixels Sample(const std::string& name) {
    std::string error;
    auto image = engine::PictureFile::Load(std::string(HUEGRID_TEST_DATA_DIR) + "/pictures/" + name,
                                           engine::Assets::maxPictureSide, error);
    if (!image) std::abort();
    return {image->width, image->height, std::move(image->rgba)};
}

void WholeMaking(benchmark::State& state, const char* name) {
    const game::PicturePixels picture = Sample(name);
    for (auto _ : state) {
        auto maker = game::PuzzleMaker::Make(picture);
        if (!maker.Result()) state.SkipWithError("no puzzle");
        benchmark::DoNotOptimize(maker);
    }
}

// Reports the longest step of each making as the counter `longestStepMs`.
void LongestStep(benchmark::State& state, const char* name) {
    const game::PicturePixels picture = Sample(name);
    double longest = 0;
    for (auto _ : state) {
        game::PuzzleMaker maker(picture);
        for (bool more = true; more;) {
            const auto start = std::chrono::steady_clock::now();
            more = maker.Step();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
    }
    state.counters["longestStepMs"] = longest;
}

BENCHMARK_CAPTURE(WholeMaking, drawn_fox, "drawn-fox.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeMaking, photo_balloon, "photo-balloon.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeMaking, drawn_frog, "drawn-frog.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestStep, drawn_fox, "drawn-fox.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestStep, photo_balloon, "photo-balloon.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongestStep, drawn_frog, "drawn-frog.png")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
