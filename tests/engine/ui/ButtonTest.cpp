/*
 * Checks Button by moving the pointer over an object on screen and looking at the clicks counted
 * and the image shown. The fixture makes a box of 100 by 100 with a button whose one listener
 * raises clicks. Tests then press, move and release, and read the counter, the pressed state or
 * the image's colour and sprite.
 */
#include "engine/ui/Button.h"

#include "engine/EngineFixture.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = AddBox(Root(), "ok", {0, 0}, {100, 100});
        button = object->AddComponent<Button>();
        image = object->GetComponent<Image>();
        button->AddListener([this] { ++clicks; });
        RunFrames(1);
    }
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

struct ReleaseCase {
    const char* name;
    // Pointer positions visited between the press at {0, 0} and the release.
    std::vector<Vector2> moves;
    Vector2 release;
    int clicks;
};

class ButtonReleaseTest : public ButtonTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ButtonReleaseTest, ClicksOnlyWhenReleasedOverItself) {
    const ReleaseCase& c = GetParam();
    Press({0, 0});
    for (Vector2 move : c.moves)
        MoveTo(move);
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_FALSE(button->IsPressed());
}

// The box reaches 50 units each way from {0, 0}, so {40, -40} is inside and {200, 0} is off it.
// Where the pointer went in between does not matter, as the last case shows.
INSTANTIATE_TEST_SUITE_P(Releases, ButtonReleaseTest,
                         ::testing::Values(ReleaseCase{"in place", {}, {0, 0}, 1},
                                           ReleaseCase{"moved inside", {{30, 30}}, {40, -40}, 1},
                                           ReleaseCase{"moved off", {{200, 0}}, {200, 0}, 0},
                                           ReleaseCase{
                                               "off and back", {{200, 0}, {10, 0}}, {10, 0}, 1}));

TEST_F(ButtonTest, APressOfTheSecondaryButtonDoesNotClick) {
    Press({0, 0}, 1);
    Release({0, 0}, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ShowsThePressedTintWhileHeldOverIt) {
    // A green of 0.5 shows that the tint multiplies the image's own colour; on a white image,
    // replacing the colour would look the same.
    image->color = {1, 0.5f, 1, 1};
    Press({0, 0});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_FLOAT_EQ(image->color.g, 0.5f * button->pressedTint.g);
    MoveTo({200, 0});
    // The comparison is exact, so no rounding from the tint may remain in the restored colour.
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1})) << "dragged off, it looks normal";
    MoveTo({0, 0});
    EXPECT_FLOAT_EQ(image->color.r, button->pressedTint.r);
    Release({0, 0});
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 1}));
}

TEST_F(ButtonTest, ShowsThePressedSpriteInsteadOfTheTintWhenItHasOne) {
    auto normal = std::make_shared<Picture>(1, 1, std::vector<uint8_t>{0, 0, 0, 255});
    auto pressed = std::make_shared<Picture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    image->sprite = normal;
    button->pressedSprite = pressed;
    Press({0, 0});
    EXPECT_EQ(image->sprite, pressed);
    // The sprite stands in for the tint, so the colour has to stay white.
    EXPECT_EQ(image->color, Color::White());
    Release({0, 0});
    EXPECT_EQ(image->sprite, normal);
}

TEST_F(ButtonTest, DoesNotClickWhileNotInteractable) {
    button->interactable = false;
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->CanClick());
    EXPECT_FLOAT_EQ(image->color.a, button->disabledTint.a) << "shown as disabled";
    button->interactable = true;
    RunFrames(1);
    EXPECT_EQ(image->color, Color::White());
}

TEST_F(ButtonTest, DoesNotClickUnderACanvasGroupThatIsNotInteractable) {
    GameObject* window = Root().AddChild("window");
    auto* group = window->AddComponent<CanvasGroup>();
    object->SetParent(window);
    group->interactable = false;
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
    // The first press and release both fall while the group is off. Now it goes off between them,
    // so a check made only at the press would let the click through.
    group->interactable = true;
    Press({0, 0});
    group->interactable = false; // turned off while held
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, CallsEveryHandlerInOrderUntilTheyAreRemoved) {
    std::vector<int> order;
    // Drops the fixture's counting listener, so the count below is 3 and not 4.
    button->RemoveAllListeners();
    button->AddListener([&] { order.push_back(1); });
    // This clears the handlers while the click is still being delivered. Handler 3 has to run all
    // the same, so delivery must not depend on the list that is being cleared.
    button->AddListener([&] {
        order.push_back(2);
        button->RemoveAllListeners(); // takes effect from the next click
    });
    button->AddListener([&] { order.push_back(3); });
    EXPECT_EQ(button->ListenerCount(), 3u);
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(button->ListenerCount(), 0u);
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(ButtonTest, EveryClickPassesTheSharedHookFirst) {
    std::vector<std::string> heard;
    Button::onAnyClick = [&](Button& b) {
        // clicks is still 0 if the hook runs ahead of the fixture's listener, which gives "ok
        // first"; run after it, the hook would record "ok late".
        heard.push_back(b.gameObject->name + (clicks ? " late" : " first"));
    };
    Press({0, 0});
    Release({0, 0});
    // The hook is static and its lambda holds heard by reference, so it has to be cleared before
    // the test ends, or a later click would reach a destroyed local.
    Button::onAnyClick = nullptr;
    EXPECT_EQ(heard, (std::vector<std::string>{"ok first"}));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
