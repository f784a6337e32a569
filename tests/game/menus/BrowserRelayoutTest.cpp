/*
 * Opens the level browser on a tall screen, turns the screen wide and checks that the live tiles
 * take the scale, size and child positions of the template slot. Screen size is set through a
 * static call on the scene, so the fixture puts the wide size back after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/profile/Player.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// The height comes to about 2428. The float literal comes first, so the division by 720 is not cut
// to a whole number.
constexpr engine::Vector2 kTall{1366, 1366.0f * 1280 / 720};
constexpr engine::Vector2 kWide{1366, 768};

class BrowserRelayout : public BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        engine::Scene::SetScreenSize(kWide);
    }
};

// Tiles are copies of their templates: turning the screen makes them again in the new shape,
// and the open volume stays open.
TEST_F(BrowserRelayout, TilesTakeTheNewShapeAndTheOpenVolumeStays) {
    WritePicture("vol3/1", {"rg.", "rgg", ".gr"}, kColors);
    engine::Scene::SetScreenSize(kTall);
    OpenBoard(3, 1);
    game::Player::player->menu = true;
    Frames(90);
    game::Menu& menu = *engine::Scene::Root().GetComponentInChildren<game::Menu>(true);
    menu.PopulateLevels(3);
    Frames(2);

    engine::Scene::SetScreenSize(kWide);
    Frames(2);
    EXPECT_EQ(menu.CurVolume(), 3);
    const engine::GameObject& shape = *menu.levelSlot->gameObject;
    ASSERT_FALSE(menu.levelsList->Children().empty());
    int compared = 0;
    for (const auto& tile : menu.levelsList->Children()) {
        // Destroyed tiles can still be listed among the children.
        if (tile->IsDestroyed()) continue;
        EXPECT_EQ(tile->localScale, shape.localScale);
        EXPECT_EQ(tile->Size(), shape.Size());
        for (size_t i = 0; i < shape.Children().size(); ++i) {
            EXPECT_EQ(tile->Children()[i]->localPosition, shape.Children()[i]->localPosition)
                << shape.Children()[i]->name;
            ++compared;
        }
    }
    // Without this floor the loop could pass having compared nothing.
    EXPECT_GT(compared, 20);
    // The current-game tile comes back in the new shape too.
    Frames(1);
    ASSERT_TRUE(menu.PreviewSlot());
    EXPECT_EQ(menu.PreviewSlot()->gameObject->Size(), shape.Size());
}

} // namespace
