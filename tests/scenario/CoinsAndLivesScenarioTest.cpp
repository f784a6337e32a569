#include "scenario/ScenarioFixture.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using CellList = std::vector<std::array<int, 2>>;

// The cells of the active page that hide a coin and are of that page's colour.
CellList CollectableCoins(const nlohmann::json& board) {
    CellList coins;
    const auto& page = board["pages"][board["activeColor"].get<size_t>()];
    for (const auto& coin : page["coins"]) {
        const int x = coin[0], y = coin[1];
        if (page["cells"][y][x] == 0) coins.push_back({x, y});
    }
    return coins;
}

// The Turkish flag: its red fills most of the picture, so some of the coins lie on red. The
// board's own test shows that ten coins give ten gold; this one plays them on the screen.
TEST(CoinsScenario, EveryCoinGivesOneGoldWhenItReachesTheCounter) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(25, 5);
    options.seed = 1;
    const CellList coins = CollectableCoins(RunScenario("wait 2.5\n", options).dump["board"]);
    ASSERT_GE(coins.size(), 2u);

    std::ostringstream script;
    script << "wait 2.5\n";
    for (const auto& [x, y] : coins)
        script << "cell " << x << " " << y << "\n";
    const std::string inFlight = FreshFolder("coins") + "/flight.json";
    script << "dump " << inFlight << "\nwait 3\n";
    options.dataDir.clear();
    const ScenarioResult run = RunScenario(script.str(), options);
    ASSERT_EQ(run.status, 0);
    const auto found = static_cast<long>(coins.size());
    // Right after the taps the coins are on their way and none has paid yet.
    const nlohmann::json flight = nlohmann::json::parse(std::ifstream(inFlight));
    EXPECT_EQ(flight["board"]["flyingCoins"].size(), coins.size());
    EXPECT_EQ(flight["player"]["gold"], 100);
    EXPECT_EQ(run.dump["player"]["gold"], 100 + found);
    EXPECT_TRUE(run.dump["board"]["flyingCoins"].empty());
    const auto sfx = run.dump["audio"]["sfx"];
    EXPECT_EQ(std::count(sfx.begin(), sfx.end(), "coin"), found);
}

TEST(LivesScenario, TheOpeningPuzzleOfTheSecondGameCostsNoLife) {
    ScenarioOptions options;
    game::PlayerData profile = FinishedTutorialProfile(0, 0);
    profile.orvane = true; // a profile of the second game that has not played yet opens volume 1000
    options.profile = profile;
    // Colour 0 of that puzzle is exactly (3..6, 0), so every other cell of its page is settled
    // at once; painting those four moves the board to colour 1, where mistakes can be made.
    const std::string paintColourZero = "wait 2.5\ncell 3 0\ncell 4 0\ncell 5 0\ncell 6 0\n";
    const ScenarioResult first = RunScenario(paintColourZero, options);
    ASSERT_EQ(first.status, 0);
    const auto& board = first.dump["board"];
    EXPECT_EQ(board["vol"], 1000);
    ASSERT_EQ(board["activeColor"], 1);
    std::string wrongTaps;
    int wrong = 0;
    const auto& cells = board["pages"][1]["cells"];
    for (size_t y = 0; y < cells.size() && wrong < 2; ++y)
        for (size_t x = 0; x < cells[y].size() && wrong < 2; ++x)
            if (cells[y][x] == -1) {
                wrongTaps += "cell " + std::to_string(x) + " " + std::to_string(y) + "\n";
                ++wrong;
            }
    ASSERT_EQ(wrong, 2);
    options.dataDir.clear();
    const ScenarioResult run = RunScenario(paintColourZero + wrongTaps + "wait 0.5\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["board"]["mistakes"], 2);
    EXPECT_EQ(run.dump["player"]["depletedLifes"], 0);
}

} // namespace
