#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>

#include <array>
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

// The Turkish flag: its red fills most of the bottom rows, where the ten coins of a build lie.
TEST(CoinsScenario, TenCoinsGiveTenGoldOneByOne) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(25, 5);
    CellList coins;
    // The coins fall where the seeded random numbers put them: find a seed with ten on red.
    for (options.seed = 1; options.seed < 200 && coins.size() < 10; ++options.seed) {
        options.dataDir.clear();
        coins = CollectableCoins(RunScenario("wait 2.5\n", options).dump["board"]);
    }
    --options.seed;
    ASSERT_EQ(coins.size(), 10u) << "no seed hid ten coins on red";

    std::ostringstream script;
    script << "wait 2.5\n";
    for (const auto& [x, y] : coins) script << "cell " << x << " " << y << "\n";
    const std::string inFlight = FreshFolder("coins") + "/flight.json";
    script << "dump " << inFlight << "\nwait 3\n";
    options.dataDir.clear();
    const ScenarioResult run = RunScenario(script.str(), options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["player"]["gold"], 110);
    EXPECT_TRUE(run.dump["board"]["flyingCoins"].empty());
    const auto sfx = run.dump["audio"]["sfx"];
    EXPECT_EQ(std::count(sfx.begin(), sfx.end(), "coin"), 10);
}

TEST(LivesScenario, TheOpeningPuzzleOfTheSecondGameCostsNoLife) {
    ScenarioOptions options;
    PlayerData profile = FinishedTutorialProfile(0, 0);
    profile.orvane = true; // a profile of the second game that has not played yet opens volume 1000
    options.profile = profile;
    // Colour 0 of that puzzle is only (3..6, 0): painting (0, 0) with it is a mistake.
    const ScenarioResult run = RunScenario("wait 2.5\ncell 0 0\ncell 0 1\nwait 0.5\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["board"]["vol"], 1000);
    EXPECT_EQ(run.dump["board"]["mistakes"], 2);
    EXPECT_EQ(run.dump["player"]["depletedLifes"], 0);
}

} // namespace
