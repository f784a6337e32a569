// What the colour symbols cost: one frame drawn whole with the largest level painted but for
// one cell, headless at a phone's and a desktop's window size, with the option off and on; and
// a frame that switches the option, which places every clue strip again and redraws the cells.
#include "engine/assets/Assets.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/board/Cell.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"
#include "support/LevelOnScreen.h"

#include <benchmark/benchmark.h>

namespace {

struct PaintedGame {
    PaintedGame(int width, int height, bool symbols) {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        level = bench::LargestLevel();
        const std::string data = bench::FreshDataFolder();
        bench::WriteFinishedProfile(data, level);
        app::ProgramOptions options = bench::HeadlessOptions(data);
        options.width = width;
        options.height = height;
        program = std::make_unique<app::Program>(options);
        board = bench::SettleOnLevel(*program);
        game::ColorSymbolsSetting::Set(*game::Player::player, symbols);
        PaintAllButOne();
        loop = std::make_unique<engine::FrameLoop>(program->GetWindow());
        for (int i = 0; i < 120; ++i)
            loop->Step(1.0f / 60, true); // the coins fly home
    }
    void PaintAllButOne() {
        game::GridCell last;
        for (size_t k = 0; k < board->puzzle.pages.size(); ++k)
            for (int y = 0; y < board->puzzle.h; ++y)
                for (int x = 0; x < board->puzzle.w; ++x)
                    if (board->puzzle.pages[k].At(x, y).state == game::CellState::Unpainted)
                        last = {x, y};
        for (size_t k = 0; k < board->puzzle.pages.size(); ++k) {
            board->SelectColor(static_cast<int>(k));
            for (int y = 0; y < board->puzzle.h; ++y)
                for (int x = 0; x < board->puzzle.w; ++x)
                    if (board->puzzle.pages[k].At(x, y).state == game::CellState::Unpainted &&
                        !(k + 1 == board->puzzle.pages.size() && x == last.x && y == last.y))
                        board->SelectCell(static_cast<int>(k), x, y, true);
        }
    }
    engine::Renderer& Renderer() { return program->GetWindow().GetRenderer(); }
    int CellSymbolsShown() const {
        int shown = 0;
        for (const game::GameColor& page : board->pageObjects)
            for (const game::Cell* cell : page.field)
                shown += cell->symbol && cell->symbol->gameObject->ActiveInHierarchy() ? 1 : 0;
        return shown;
    }

    bench::Level level;
    std::unique_ptr<app::Program> program;
    game::Pavlon* board = nullptr;
    std::unique_ptr<engine::FrameLoop> loop;
};

// Arguments: window width, height, symbols on (1) or off (0).
void DrawnFrame(benchmark::State& state) {
    PaintedGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     state.range(2) == 1);
    for (auto _ : state) {
        game.Renderer().Invalidate();
        game.loop->Step(1.0f / 60, true);
    }
    state.counters["cellSymbols"] = game.CellSymbolsShown();
    state.SetLabel(game.level.Label() + (state.range(2) == 1 ? " symbols" : " plain"));
}
BENCHMARK(DrawnFrame)
    ->Args({720, 1280, 0})
    ->Args({720, 1280, 1})
    ->Args({1366, 768, 0})
    ->Args({1366, 768, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void SwitchingFrame(benchmark::State& state) {
    PaintedGame game(1366, 768, false);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        game::ColorSymbolsSetting::Set(*game::Player::player, on);
        game.loop->Step(1.0f / 60, true);
    }
    state.SetLabel(game.level.Label());
}
BENCHMARK(SwitchingFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
