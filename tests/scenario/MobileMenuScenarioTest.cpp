// The mobile start screen: the stars of both games and the sound button.
#include "engine/core/Log.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using nlohmann::json;

// Writes through the levels pointer, which FinishedTutorialProfile allocates, so that pointer must
// not be null here. An empty list gives a profile without any level records.
ScenarioOptions StartScreen(std::vector<game::StringIntPair> records) {
    ScenarioOptions options;
    options.screen = "menu_mobile";
    options.profile = FinishedTutorialProfile();
    *options.profile->levels = std::move(records);
    return options;
}

struct TotalsCase {
    const char* name;
    std::vector<game::StringIntPair> records;
    const char* first;
    const char* second;
};

class MobileMenuTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(MobileMenuTotals, EachGameShowsItsStarsWonAndPossible) {
    const TotalsCase& c = GetParam();
    // Nothing is clicked, so the totals have to be in place from the records alone within two
    // frames.
    const ScenarioResult run = RunScenario("frames 2\n", StartScreen(c.records));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["screen"], "menu_mobile");
    EXPECT_EQ(run.dump["menuMobile"]["solved1"], c.first);
    EXPECT_EQ(run.dump["menuMobile"]["solved2"], c.second);
    EXPECT_TRUE(run.dump["player"]["menu"].get<bool>()) << "the game opens on the browser";
}

// In both_games the first game adds 3 for 1_1 and 2 for 108_8 to reach 5, and the second adds 1
// for 12_1 and 3 for 25_10 to reach 4. A count of -1 must add nothing rather than take a star
// away, and the possible totals stay the same whatever the records hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileMenuTotals,
    ::testing::Values(
        TotalsCase{"new_profile", {}, "0/411", "0/471"},
        TotalsCase{"unlocked_and_no_star_records",
                   {{"1_1", -1, 0, 0}, {"1_2", 0, 80, 5}, {"12_1", -1, 0, 0}},
                   "0/411",
                   "0/471"},
        TotalsCase{"both_games",
                   {{"1_1", 3, 9, 0}, {"108_8", 2, 9, 1}, {"12_1", 1, 9, 2}, {"25_10", 3, 9, 0}},
                   "5/411",
                   "4/471"},
        TotalsCase{
            "volume_1000_belongs_to_the_first_game", {{"1000_1", 3, 30, 0}}, "3/411", "0/471"}),
    [](const auto& info) { return info.param.name; });

TEST(MobileMenu, TheMusicStateShowsForASecondAfterEachPress) {
    // One run is kept across the Script calls, so each press acts on the state the press before it
    // left.
    WindowRun run = WindowRun::Of(StartScreen({}));
    ASSERT_EQ(run.Script("wait 1.2\n"), 0);
    EXPECT_FALSE(run.Dump()["menuMobile"]["musicState"]["shown"].get<bool>());
    // The order is part of the check: the texts must come in this cycle, one step for each press.
    for (const char* expected : {"Sfx only", "Mute", "Music & Sfx"}) {
        // At 0.9 s the text must still be up; the further 0.2 s below make 1.1 s, just past the
        // second it stays.
        ASSERT_EQ(run.Script("click MenuMobile/sound\nwait 0.9\n"), 0);
        const json state = run.Dump()["menuMobile"]["musicState"];
        EXPECT_TRUE(state["shown"].get<bool>()) << expected;
        EXPECT_EQ(state["text"], expected);
        ASSERT_EQ(run.Script("wait 0.2\n"), 0);
        EXPECT_FALSE(run.Dump()["menuMobile"]["musicState"]["shown"].get<bool>()) << expected;
    }
}

TEST(MobileMenu, TheGameCardsLeadToTheBrowserOfTheirGame) {
    for (const bool orvane : {false, true}) {
        const ScenarioResult run = RunScenario(std::string("wait 1.2\nclick MenuMobile/") +
                                                   (orvane ? "game2" : "game1") + "\nwait 2.5\n",
                                               StartScreen({}));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.dump["screen"], "game");
        EXPECT_EQ(run.dump["player"]["orvane"], orvane);
        // The game's volumes, then the player's own pictures.
        EXPECT_EQ(run.dump["menu"]["volumes"].size(), orvane ? 17u : 18u);
        EXPECT_EQ(run.dump["menu"]["t"], 0.0) << "shown from the start";
    }
}

// The rating button opens the game's own page, shipped with it, while the build names no store.
TEST(MobileMenu, TheReviewButtonOpensAPageThatExists) {
    engine::Log::ClearRecent();
    const ScenarioResult run = RunScenario("wait 1.2\nclick MenuMobile/review\n", StartScreen({}));
    ASSERT_EQ(run.status, 0);
    std::string opened;
    for (const std::string& line : engine::Log::Recent())
        if (const size_t at = line.find("open "); at != std::string::npos)
            opened = line.substr(at + 5);
    ASSERT_EQ(opened.rfind("file://", 0), 0u) << opened;
    EXPECT_TRUE(std::filesystem::is_regular_file(opened.substr(7))) << opened;
}

} // namespace
