// A turning light drawn by the CPU: the menus' rays, screen-sized, blended onto a window's pixels
// at one angle per frame, as a window without a graphics device draws them.
#include "engine/assets/PngReader.h"
#include "engine/render/TurnedBlend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

namespace {

void TurnedRays(benchmark::State& state) {
    std::string error;
    const auto rays =
        engine::PngReader::Load(std::string(HUEGRID_ASSETS_DIR) + "/ui/rays.png", 4096, error);
    if (!rays) {
        state.SkipWithError(error.c_str());
        return;
    }
    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, 1366, 768, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(window, nullptr, 0x00C8D0E0);
    const engine::RgbaPixels picture{rays->rgba.data(), rays->width, rays->height, rays->width * 4};
    const uint8_t tint[4] = {255, 237, 179, 217};
    const float side = static_cast<float>(state.range(0));
    float degrees = 0;
    for (auto _ : state) {
        degrees += 0.1f;
        const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
        const engine::Vector2 local[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        engine::Vector2 p[4];
        for (int i = 0; i < 4; ++i) {
            const float x = local[i].x * side / 2, y = local[i].y * side / 2;
            p[i] = {683 + c * x - s * y, 200 + s * x + c * y};
        }
        engine::BlendTurned(window, {0, 0, 1366, 768}, picture, p, 0, 0, 1, 1, tint);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(window);
}
BENCHMARK(TurnedRays)->Arg(1300)->Arg(2200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
