// Taps on the first level's board while it slides into place after its build, with a finger that
// stays where it landed while the board moves on beneath it.
#include "scenario/ScenarioFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;

// The screen's fader has cleared; the board is still on its way in.
const std::string kSliding = "frames 64\n";

// Where cell (x, y) is on the screen now, in window pixels, as a script point.
std::string PixelOf(const json& board, int x, int y) {
    const auto& rect = board["fieldRect"]; // left, top, width, height
    const double cell = rect[2].get<double>() / board["w"].get<double>();
    const double px = rect[0].get<double>() + (x + 0.5) * cell;
    const double py = rect[1].get<double>() + rect[3].get<double>() - (y + 0.5) * cell;
    return std::to_string(std::lround(px)) + " " + std::to_string(std::lround(py));
}

struct SlidingTap {
    json before; // the board when the finger landed
    json after;
};

// A finger lands on cell (x, y) of the sliding board and lifts `heldFrames` later, unmoved.
SlidingTap TapWhileSliding(ScenarioOptions options, int x, int y, int heldFrames) {
    options.dataDir = FreshFolder("slide-in");
    const ScenarioResult landing = RunScenario(kSliding, options);
    EXPECT_EQ(landing.status, 0);
    const json before = landing.dump["board"];
    const std::string at = PixelOf(before, x, y);
    const ScenarioResult run = RunScenario(kSliding + "down " + at + "\nframes " +
                                               std::to_string(heldFrames) + "\nup " + at + "\n",
                                           options);
    EXPECT_EQ(run.status, 0);
    return {before, run.dump};
}

int State(const json& dump, int page, int x, int y) {
    return dump["board"]["pages"][page]["cells"][y][x];
}

TEST(SlideInScenario, ATapOnTheSlidingBoardMarksTheCellWhereTheFingerLanded) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile();
    // Held long enough for the board to move more than a cell beneath the finger.
    const SlidingTap tap = TapWhileSliding(options, 0, 0, 6);
    ASSERT_GT(tap.before["t"].get<float>(), 0.1f);
    const json& dump = tap.after;
    EXPECT_EQ(State(dump, 0, 0, 0), 1);
    ASSERT_EQ(dump["board"]["undoRecords"].size(), 1u);
    EXPECT_EQ(dump["board"]["undoRecords"][0]["x"], 0);
    EXPECT_EQ(dump["board"]["undoRecords"][0]["y"], 0);
    EXPECT_EQ(dump["board"]["mistakes"], 0);
}

TEST(SlideInScenario, TheTutorialLevelTakesNoMarkBeforeItsTutorialStarts) {
    const SlidingTap tap = TapWhileSliding({}, 0, 0, 1);
    ASSERT_GT(tap.before["t"].get<float>(), 0.1f);
    const json& dump = tap.after;
    EXPECT_EQ(dump["tutorial"]["step"], 0);
    EXPECT_EQ(State(dump, 0, 0, 0), 0);
    EXPECT_EQ(dump["board"]["undoRecords"].size(), 0u);
    // Once in place the tutorial starts and its first cells take the same tap.
    const ScenarioResult run = RunScenario("wait 2.5\ncell 0 0\nframes 2\n", {});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["tutorial"]["step"], 1);
    EXPECT_EQ(State(run.dump, 0, 0, 0), 1);
}

} // namespace
