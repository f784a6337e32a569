#include "MarkingFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class HintAndCover : public MarkingFixture {};

TEST_F(HintAndCover, HintMarksEachUnpaintedCellOfTheColourEquallyOften) {
    game::Pavlon& b = Open({"rr.r", "r..r"});
    Tap(0, 0); // five red cells left: (0, 1), (1, 1), (3, 1), (3, 0) and not (0, 0)
    // The fixed seed makes the counts below the same on each run.
    engine::Random::Seed(7);
    // Counts hints by the marker's exact position. Comparing floats for equality works here
    // because the same cell puts the marker at the same place each time.
    std::map<std::pair<float, float>, int> shown;
    constexpr int kHints = 5000;
    for (int i = 0; i < kHints; ++i) {
        b.Hint();
        ASSERT_TRUE(b.hint->ActiveSelf());
        ++shown[{b.hint->localPosition.x, b.hint->localPosition.y}];
    }
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& [at, count] : shown) {
        EXPECT_NE(at, std::make_pair(b.pageObjects[0].At(0, 0)->gameObject->localPosition.x,
                                     b.pageObjects[0].At(0, 0)->gameObject->localPosition.y));
        // An even share is 5000 / 4 = 1250, and the allowed distance of 250 accepts 1000 to 1500.
        EXPECT_NEAR(count, kHints / 4, kHints / 20); // within 5 standard deviations
    }
    Tap(1, 0, 1); // any mark hides the marker
    EXPECT_FALSE(b.hint->ActiveSelf());
}

TEST_F(HintAndCover, NoHintWhenNothingIsLeftToPaint) {
    game::Pavlon& b = Open({"rg", "gg"}); // green 0, red 1
    b.SelectColor(1);
    b.puzzle.pages[1].At(0, 1).state =
        game::CellState::Painted; // painted without solving, so red stays active
    engine::AudioSystem::ClearRecord();
    b.Hint();
    EXPECT_FALSE(b.hint->ActiveSelf());
    EXPECT_TRUE(engine::AudioSystem::PlayedEffects().empty());
    b.SelectColor(-1);
    b.Hint();
    EXPECT_FALSE(b.hint->ActiveSelf());
}

TEST_F(HintAndCover, ACoverChangeReachesTheTemplateAndEveryPaintedCellNextFrame) {
    game::Pavlon& b = Open({"rgr", "grg"});
    b.covers.clear();
    // Seven separate one-pixel pictures stand for the covers. The checks compare picture pointers,
    // so they tell which cover is used without looking at pixels.
    for (int i = 0; i < 7; ++i)
        b.covers.push_back(
            std::make_shared<engine::Picture>(1, 1, std::vector<uint8_t>{uint8_t(i), 0, 0, 255}));
    Frames(1);
    Tap(0, 0); // green
    b.SelectColor(1);
    Tap(1, 0); // red
    // Only the player's choice is changed. The board takes it over in its next frame, so the
    // checks need the frame below.
    game::Player::player->cover = 2;
    Frames(1);
    EXPECT_EQ(b.cover, 2);
    EXPECT_EQ(b.cell->Find("cover")->GetComponent<engine::Image>()->sprite, b.covers[2]);
    EXPECT_EQ(b.pageObjects[0].At(0, 0)->cover->sprite, b.covers[2]);
    EXPECT_EQ(b.pageObjects[1].At(1, 0)->cover->sprite, b.covers[2]);
    Tap(0, 1); // painted later: takes the cover from the template
    ASSERT_NE(b.pageObjects[1].At(0, 1)->cover, nullptr);
    EXPECT_EQ(b.pageObjects[1].At(0, 1)->cover->sprite, b.covers[2]);
}

TEST_F(HintAndCover, ColourAtAPositionIsThePagePaintedThere) {
    game::Pavlon& b = Open({"rgr", "g.g"}); // green 0, red 1
    Tap(0, 0);
    EXPECT_EQ(b.puzzle.GetColorAt(0, 0), 0);
    EXPECT_EQ(b.puzzle.GetColorAt(1, 0), -1); // nothing of any colour
    EXPECT_EQ(b.puzzle.GetColorAt(0, 1), -1); // red, not yet painted
}

} // namespace
