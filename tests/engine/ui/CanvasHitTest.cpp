/*
 * Asks Canvas::HitTest, starting at the root, which graphic a press at a point reaches, and
 * compares the answer with boxes the test has just placed. Points and box centres are in units
 * from the screen centre with y up, and the boxes overlap on purpose, so that a wrong choice names
 * another object. The tests go through drawing order, the states that take a graphic out of the
 * search, canvas groups, masks, and turned or scaled boxes.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CanvasHitTest : public EngineFixture {
protected:
    // Gives null for a miss, so that a hit and a miss can be compared in the same way.
    static GameObject* HitObject(Vector2 point) {
        Graphic* hit = Canvas::HitTest(Root(), point);
        return hit ? hit->gameObject : nullptr;
    }
};

TEST_F(CanvasHitTest, TheFrontMostGraphicWins) {
    GameObject* back = AddBox(Root(), "back", {0, 0}, {200, 200});
    GameObject* front = AddBox(Root(), "front", {50, 0}, {100, 100});
    // The child spans x -75 to -25 and the front box 0 to 100, so neither covers the other's test
    // point; the back box lies under both.
    GameObject* child = AddBox(*back, "child", {-50, 0}, {50, 50});
    EXPECT_EQ(HitObject({60, 0}), front) << "a later sibling lies in front";
    EXPECT_EQ(HitObject({-50, 0}), child) << "a child lies in front of its parent";
    EXPECT_EQ(HitObject({-90, 90}), back);
    EXPECT_EQ(HitObject({300, 0}), nullptr);
    // As first sibling the front box now comes before the back one. Both still cover (60, 0), so
    // only their order can change the answer.
    front->SetAsFirstSibling();
    EXPECT_EQ(HitObject({60, 0}), back) << "sibling order decides";
}

TEST_F(CanvasHitTest, SkipsWhatCannotTakePresses) {
    GameObject* back = AddBox(Root(), "back", {0, 0}, {200, 200});
    GameObject* front = AddBox(Root(), "front", {0, 0}, {100, 100});
    EXPECT_EQ(HitObject({0, 0}), front);

    // Each state is undone before the next is tried, so that only one of them can hide the front
    // box at a time.
    front->SetActive(false);
    EXPECT_EQ(HitObject({0, 0}), back) << "inactive";
    front->SetActive(true);

    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitObject({0, 0}), back) << "not a raycast target";
    front->GetComponent<Image>()->raycastTarget = true;

    front->GetComponent<Image>()->enabled = false;
    EXPECT_EQ(HitObject({0, 0}), back) << "disabled graphic";
    front->GetComponent<Image>()->enabled = true;

    // This comes last because it cannot be undone. No frame is run before the next hit test, so
    // the object has to drop out at once.
    GameObject::Destroy(front);
    EXPECT_EQ(HitObject({0, 0}), back) << "destroyed";
}

TEST_F(CanvasHitTest, ACanvasGroupThatDoesNotBlockRaycastsLetsPressesThrough) {
    GameObject* back = AddBox(Root(), "back", {0, 0}, {200, 200});
    GameObject* window = AddBox(Root(), "window", {0, 0}, {100, 100});
    GameObject* ok = AddBox(*window, "ok", {0, 0}, {50, 50});
    auto* group = window->AddComponent<CanvasGroup>();
    EXPECT_EQ(HitObject({0, 0}), ok);
    // The button has no group of its own; it is skipped because its parent's group is.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitObject({0, 0}), back) << "the whole subtree lets presses through";
    group->alpha = 0;
    group->blocksRaycasts = true;
    EXPECT_EQ(HitObject({0, 0}), ok) << "an invisible group still blocks";
}

TEST_F(CanvasHitTest, TwoGroupsOnOneObjectActTogether) {
    GameObject* back = AddBox(Root(), "back", {0, 0}, {200, 200});
    GameObject* bar = AddBox(Root(), "bar", {0, 0}, {100, 100});
    auto* fade = bar->AddComponent<CanvasGroup>();
    auto* veil = bar->AddComponent<CanvasGroup>();
    fade->alpha = 0.5f;
    veil->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*bar), 0.25f) << "the alphas multiply";
    veil->enabled = false;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*bar), 0.5f) << "a disabled group counts for nothing";

    veil->enabled = true;
    veil->blocksRaycasts = false;
    EXPECT_EQ(HitObject({0, 0}), back) << "either group lets presses through";
    veil->blocksRaycasts = true;
    EXPECT_EQ(HitObject({0, 0}), bar);

    fade->interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(bar)) << "either group turns clicks off";
    fade->interactable = true;
    EXPECT_TRUE(CanvasGroup::IsInteractable(bar));
}

TEST_F(CanvasHitTest, ARectMaskClipsPressesOnItsChildren) {
    GameObject* viewport = Root().AddChild("viewport");
    viewport->Rect().sizeDelta = {100, 100};
    viewport->AddComponent<RectMask>();
    // The content spans y -50 to 250, but the mask ends at 50: y 40 lies in both, y 120 in the
    // content alone. The viewport has no graphic, so a clipped press finds nothing at all.
    GameObject* content = AddBox(*viewport, "content", {0, 100}, {100, 300});
    EXPECT_EQ(HitObject({0, 40}), content);
    EXPECT_EQ(HitObject({0, 120}), nullptr) << "outside the mask";
    viewport->GetComponent<RectMask>()->enabled = false;
    EXPECT_EQ(HitObject({0, 120}), content);
}

TEST_F(CanvasHitTest, HitsFollowRotationAndScale) {
    GameObject* bar = AddBox(Root(), "bar", {0, 0}, {200, 20});
    // A quarter turn makes the 200 x 20 bar 20 wide and 200 high, so it reaches 100 up but only 10
    // sideways.
    bar->localRotation = 90;
    EXPECT_EQ(HitObject({0, 90}), bar);
    EXPECT_EQ(HitObject({90, 0}), nullptr);
    bar->localScale = {0.25f, 1}; // 50 long, still upright
    EXPECT_EQ(HitObject({0, 20}), bar);
    EXPECT_EQ(HitObject({0, 40}), nullptr);
}

} // namespace
} // namespace engine
