/*
 * Plays short scripts through RunScenario and checks the dump that each run leaves, or its exit
 * status when a script is refused. The first test also loads the level's picture itself and
 * compares it with the board cell by cell, so the picture decides what the pages should hold. Each
 * call starts a run of its own, and the tests share no state.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>

namespace {

// A new profile opens the first level of the first game, built, slid in and with its music.
TEST(BoardStart, ANewProfileOpensTheFirstLevel) {
    const ScenarioResult run = RunScenario("wait 5\n");
    ASSERT_EQ(run.status, 0);
    const auto& dump = run.dump;
    EXPECT_EQ(dump["screen"], "game");
    const auto& board = dump["board"];
    EXPECT_EQ(board["vol"], 1);
    EXPECT_EQ(board["lvl"], 1);
    EXPECT_EQ(board["loading"], false);
    EXPECT_EQ(board["t"], 0.0);
    EXPECT_EQ(dump["player"]["vol"], 1);
    EXPECT_EQ(dump["player"]["lvl"], 1);
    EXPECT_EQ(dump["audio"]["music"], "1");

    const auto picture = engine::Assets::LoadPicture("vol1/1");
    ASSERT_TRUE(picture);
    // The loops below index the page cells with the picture's width and height, so a board of
    // another size has to end the test here.
    ASSERT_EQ(board["w"], picture->Width());
    ASSERT_EQ(board["h"], picture->Height());
    const auto& colors = board["colors"];
    ASSERT_GE(colors.size(), 2u);
    // Every unmarked cell of colour k is in state 0 on page k, and no other cell is.
    for (const auto& page : board["pages"]) {
        const auto& c = colors[page["clr"].get<size_t>()];
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x) {
                const engine::Color p = picture->GetPixel(x, y);
                // A pixel counts only when fully opaque. Its channels are compared within 1e-4
                // because the dump's numbers are floats written as text; neighbouring 8-bit values
                // lie 1/255, about 0.0039, apart and cannot be mixed up.
                const bool ofPage = p.a == 1.0f && std::abs(p.r - c[0].get<float>()) < 1e-4f &&
                                    std::abs(p.g - c[1].get<float>()) < 1e-4f &&
                                    std::abs(p.b - c[2].get<float>()) < 1e-4f;
                EXPECT_EQ(page["cells"][y][x] == 0, ofPage)
                    << "page " << page["clr"] << " cell " << x << "," << y;
            }
    }
    // The saved level holds 100 entries for each colour: two colours make 200, three make 300.
    EXPECT_EQ(dump["player"]["currentLevel"].size(), 100u * colors.size());
}

TEST(BoardStart, TheBoardFitsATallAndAWideWindow) {
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1366, 768}}) {
        ScenarioOptions options;
        options.width = w;
        options.height = h;
        const ScenarioResult run = RunScenario("wait 4\n", options);
        const auto& rect = run.dump["board"]["fieldRect"]; // left, top, width, height in pixels
        EXPECT_GT(rect[0].get<float>(), 0) << w << "x" << h;
        EXPECT_GT(rect[1].get<float>(), 0) << w << "x" << h;
        EXPECT_LT(rect[0].get<float>() + rect[2].get<float>(), w) << w << "x" << h;
        EXPECT_LT(rect[1].get<float>() + rect[3].get<float>(), h) << w << "x" << h;
        // For the 720 pixel window this asks for more than 216 pixels, for the 1366 pixel one more
        // than about 410.
        EXPECT_GT(rect[2].get<float>(), w * 0.3f) << "the grid is large enough to play on";
    }
}

TEST(BoardStart, AScriptLineThatCannotBeCarriedOutStopsTheRun) {
    // The first script has a good line before the bad one, so a failure in mid-run counts as well;
    // the last one lacks its number.
    for (const char* script : {"wait 1\nclick NoSuchObject\n", "cell 99 0\n", "bogus\n", "wait\n"})
        EXPECT_EQ(RunScenario(script).status, 2) << script;
}

} // namespace
