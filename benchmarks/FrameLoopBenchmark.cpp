// What the frame loop costs with the largest level on screen, headless at 1366 x 768: ten
// seconds without input (nothing changes, so nothing should be drawn) and a drag across the
// board as a mouse makes it (one movement every 50 ms: one draw per movement).

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/profile/Player.h"
#include "support/LevelOnScreen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

// Sums user and system time of the whole process, so work on other threads counts too. Seconds and
// microseconds are added separately: 2 s and 500000 us give 2.5.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// SDL calls this on its timer thread, where pushing an event is allowed. Returning 0 cancels the
// timer, so each SDL_AddTimer sends one quit.
Uint32 PushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

struct GameOnLevel {
    GameOnLevel() {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        level = bench::LargestLevel();
        const std::string data = bench::FreshDataFolder();
        bench::WriteFinishedProfile(data, level);
        program = std::make_unique<app::Program>(bench::HeadlessOptions(data));
        board = bench::SettleOnLevel(*program);
        loop = std::make_unique<engine::FrameLoop>(program->GetWindow());
    }
    engine::Renderer& Renderer() { return program->GetWindow().GetRenderer(); }
    // The centre of a grid cell in window pixels.
    engine::Vector2 CellPixels(int x, int y) const {
        float left, bottom, width, height;
        board->FieldScreenRect(left, bottom, width, height);
        const float size = width / static_cast<float>(board->puzzle.w);
        const float pixelHeight = static_cast<float>(engine::Renderer::Current()->PixelHeight());
        return {left + (x + 0.5f) * size, pixelHeight - (bottom + (y + 0.5f) * size)};
    }

    bench::Level level;
    std::unique_ptr<app::Program> program;
    game::Pavlon* board = nullptr;
    std::unique_ptr<engine::FrameLoop> loop;
};

void IdleForTenSeconds(benchmark::State& state) {
    GameOnLevel game;
    SDL_InitSubSystem(SDL_INIT_TIMER);
    game.loop->Run(0, 30); // a drawn frame on screen, and the frames after it settle
    for (auto _ : state) {
        const long drawn = game.Renderer().FramesDrawn();
        const long frames = engine::Time::frameCount;
        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        SDL_AddTimer(10000, PushQuit, nullptr);
        // The readings above are taken first, so this run, which the timer's quit event ends, lies
        // wholly between the two sets.
        game.loop->Run(0, -1);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.counters["framesRun"] = static_cast<double>(engine::Time::frameCount - frames);
        state.counters["framesDrawn"] = static_cast<double>(game.Renderer().FramesDrawn() - drawn);
        // Half a CPU second over ten seconds of wall time gives 5; several busy threads could push
        // it above 100.
        state.counters["cpuPercent"] = 100 * (CpuSeconds() - cpu) / wall.count();
    }
    state.SetLabel(game.level.Label());
}
BENCHMARK(IdleForTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void DragAlongARow(benchmark::State& state) {
    GameOnLevel game;
    game::Pavlon& board = *game.board;
    game::Player::player->undos = 1 << 30;
    constexpr int kFramesPerMove = 3; // 50 ms at 60 frames a second
    long moves = 0, drawn = 0;
    for (auto _ : state) {
        using Kind = engine::Input::RawKind;
        engine::Input::QueuePointer(Kind::Down, game.CellPixels(0, 0));
        game.loop->Step(1.0f / 60, true);
        for (int x = 1; x < board.puzzle.w; ++x) {
            const long before = game.Renderer().FramesDrawn();
            engine::Input::QueuePointer(Kind::Move, game.CellPixels(x, 0));
            for (int f = 0; f < kFramesPerMove; ++f)
                game.loop->Step(1.0f / 60, true);
            drawn += game.Renderer().FramesDrawn() - before;
            ++moves;
        }
        engine::Input::QueuePointer(Kind::Up, game.CellPixels(board.puzzle.w - 1, 0));
        game.loop->Step(1.0f / 60, true);
        state.PauseTiming();
        board.Undo();
        for (int f = 0; f < 60; ++f)
            game.loop->Step(1.0f / 60, true);
        state.ResumeTiming();
    }
    state.counters["drawsPerMove"] = static_cast<double>(drawn) / static_cast<double>(moves);
    state.counters["perMove"] = benchmark::Counter(
        static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(game.level.Label());
}
BENCHMARK(DragAlongARow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
