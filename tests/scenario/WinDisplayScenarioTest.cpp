// The win screen of a solved level: the stars earned over the outlines of all three, the time
// and the mistakes of the solve, and nothing of it drawn over the grid while the board fades.
#include "engine/assets/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {
using nlohmann::json;

// Sombrero: a level with a fact, so all three win buttons are in play.
constexpr int kVol = 9, kLvl = 2;

ScenarioOptions SombreroOn(int width, int height) {
    ScenarioOptions options;
    options.width = width;
    options.height = height;
    options.seed = 3;
    options.profile = FinishedTutorialProfile(kVol, kLvl);
    return options;
}

Pavlon& Board() {
    return *engine::Scene::Root().Find("Pavlon")->GetComponent<Pavlon>();
}

// The alpha a graphic is drawn with: its colour's under every alpha group above it.
float DrawnAlpha(const engine::Graphic& graphic) {
    if (!graphic.gameObject->ActiveInHierarchy()) return 0;
    float alpha = graphic.color.a;
    for (const engine::GameObject* o = graphic.gameObject; o; o = o->Parent())
        alpha *= engine::CanvasGroup::AlphaOf(*o);
    return alpha;
}

std::vector<engine::GameObject*> WinDisplayParts(Pavlon& board) {
    return {board.levelTitle, board.continueButton, board.continueRightButton,
            board.didYouKnowButton};
}

// The graphics of the win display that lie over the grid, drawn or not.
std::vector<const engine::Graphic*> OverTheGrid(Pavlon& board) {
    const LayoutBox grid = RootSpace::BoxOf(*board.field);
    std::vector<const engine::Graphic*> over;
    for (engine::GameObject* part : WinDisplayParts(board)) {
        if (!part->ActiveSelf()) continue;
        std::vector<engine::Graphic*> graphics;
        part->GetComponentsInChildren(graphics);
        for (const engine::Graphic* g : graphics)
            if (RootSpace::BoxOf(*g->gameObject).Overlaps(grid)) over.push_back(g);
    }
    return over;
}

TEST(WinDisplayScenario, NothingOfItIsDrawnOverTheGridWhileTheBoardFades) {
    struct Screen {
        int width, height;
        bool overlapsAtFirst; // the full-sized board reaches under the win display
    };
    for (const Screen& screen : {Screen{1366, 768, true}, Screen{720, 1280, false}}) {
        const std::string label =
            std::to_string(screen.width) + "x" + std::to_string(screen.height);
        WindowRun run = WindowRun::Of(SombreroOn(screen.width, screen.height));
        ASSERT_EQ(run.Script("wait 3\n"), 0);
        ASSERT_EQ(run.Script(SolvingTaps(run.Dump()["board"])), 0);
        Pavlon& board = Board();
        ASSERT_GT(board.win, 0) << label;
        ASSERT_LT(board.win, 0.1f) << label;
        EXPECT_EQ(!OverTheGrid(board).empty(), screen.overlapsAtFirst) << label;
        int frames = 0;
        for (; board.win < 1 && frames < 200; ++frames) {
            ASSERT_EQ(run.Script("frames 1\n"), 0);
            for (const engine::Graphic* g : OverTheGrid(board))
                EXPECT_EQ(DrawnAlpha(*g), 0)
                    << label << " win " << board.win << " " << g->gameObject->name;
        }
        ASSERT_EQ(board.win, 1) << label;
        // Then the whole display is there, and it leads on.
        ASSERT_EQ(run.Script("wait 0.6\n"), 0);
        for (engine::GameObject* part : WinDisplayParts(board)) {
            if (part->ActiveSelf()) {
                EXPECT_EQ(engine::CanvasGroup::AlphaOf(*part), 1) << label << " " << part->name;
            }
        }
        EXPECT_TRUE(OverTheGrid(board).empty()) << label << ": the shrunken picture is clear";
        ASSERT_EQ(run.Script("click continueRightButton\nwait 1.2\n"), 0) << label;
        EXPECT_TRUE(run.Dump()["player"]["menu"].get<bool>()) << label;
    }
}

// The colour of the screenshot's pixel under the centre of an object.
std::array<int, 3> PixelUnder(const engine::PngReader::Image& shot, const engine::GameObject& o) {
    const engine::Vector2 at =
        engine::Renderer::Current()->UnitsToPixels(o.LocalToRoot().Apply({0, 0}));
    const size_t i =
        (static_cast<size_t>(at.y) * static_cast<size_t>(shot.width) + static_cast<size_t>(at.x)) *
        4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
}

TEST(WinDisplayScenario, ShowsTheStarsEarnedOverOutlinesWithTheTimeAndMistakesOfTheSolve) {
    struct Case {
        int mistakes;
        int stars;
    };
    for (const Case c : {Case{0, 3}, Case{2, 1}}) {
        const std::string label = std::to_string(c.mistakes) + " mistakes";
        WindowRun run = WindowRun::Of(SombreroOn(1366, 768));
        ASSERT_EQ(run.Script("wait 3\n"), 0);
        const json opening = run.Dump()["board"];
        const std::string shot = run.DataDir() + "/won.png";
        const std::string wrong = WrongTaps(opening, c.mistakes);
        ASSERT_EQ(std::count(wrong.begin(), wrong.end(), '\n'), c.mistakes)
            << "too few cells to leave empty";
        ASSERT_EQ(run.Script(wrong + SolvingTaps(opening) + "wait 2.2\nscreenshot " + shot + "\n"),
                  0);
        const json dump = run.Dump();
        const json& record = dump["player"]["levels"][0];
        ASSERT_EQ(record["mistakes"], c.mistakes) << label;
        ASSERT_LT(record["time"].get<int>(), 60) << label;
        const json& display = dump["board"]["winDisplay"];
        EXPECT_EQ(display["stars"], c.stars) << label;
        char time[16];
        std::snprintf(time, sizeof time, "00:%02d", record["time"].get<int>());
        EXPECT_EQ(display["time"], time) << label;
        EXPECT_EQ(display["mistakes"], std::to_string(c.mistakes)) << label;

        // On screen: a gold star where one was earned, a grey outline where none was.
        std::string error;
        const auto picture = engine::PngReader::Load(shot, 4096, error);
        ASSERT_TRUE(picture) << error;
        const Pavlon& board = Board();
        for (int i = 0; i < 3; ++i) {
            const auto [r, g, b] = PixelUnder(*picture, *board.stars[static_cast<size_t>(i)]);
            if (i < c.stars)
                EXPECT_GT(r - b, 100)
                    << label << " star " << i << ": " << r << "," << g << "," << b;
            else
                EXPECT_TRUE(std::abs(r - b) < 40 && r > 150)
                    << label << " star " << i << ": " << r << "," << g << "," << b;
        }
    }
}

} // namespace
