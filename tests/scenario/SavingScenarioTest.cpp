// When the game writes the profile: the last change before the game closes is kept.
#include "engine/assets/DataFile.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(Saving, AQuitWritesTheLastChange) {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile(1, 2);
    options.dataDir = FreshFolder("saving");
    {
        WindowRun run = WindowRun::Of(options);
        ASSERT_EQ(run.Script("wait 3\n"), 0);
        // Marked after the frame's write, as the game closes.
        game::Player::player->gold = 42;
        game::Player::player->needSave = true;
    }
    const auto bytes = engine::DataFile::ReadAll(options.dataDir + "/profile0.dat");
    ASSERT_TRUE(bytes);
    const std::optional<game::PlayerData> stored = game::PlayerData::FromBytes(*bytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gold, 42);
}

} // namespace
