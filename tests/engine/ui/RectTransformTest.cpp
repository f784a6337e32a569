/*
 * Checks where an object's own points land in root units, and how large it is, given its anchors,
 * pivot, size, position, rotation and scale. One test runs a table of single objects under the
 * root, mapping a point out and back again. Two more put a child inside a parent, to show that
 * transforms add up along the chain and that a stretched size follows the parent's.
 */
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The screen root is 1366 x 768 units with its pivot at the centre.
struct PlacementCase {
    const char* name;
    RectTransform rect;
    Vector2 localPosition;
    float rotation;
    Vector2 scale;
    // Measured from the object's pivot, before its scale and rotation.
    Vector2 localPoint;
    Vector2 expectedRootPoint;
    // The size leaves the scale out: the case scaled by 2 and 3 still expects 100 x 100.
    Vector2 expectedSize;
};

// The size is the parent's size times the span between the anchors, plus sizeDelta. Anchors at 0
// and 1 with sizeDelta (-20, -40) give 1366 - 20 by 768 - 40, or 1346 x 728; equal anchors leave
// sizeDelta alone.
RectTransform Anchored(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    RectTransform r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.sizeDelta = sizeDelta;
    return r;
}

// The root's corners lie at 683 and 384 from its centre. In the top right case the pivot sits on
// the corner, so (-100, -50) lands at (583, 334). In the last case (1, 0) is first doubled to (2,
// 0), then turned to (0, 2); turning first would leave it at (0, 1).
const PlacementCase kPlacements[] = {
    {"centred",
     Anchored({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}),
     {10, 20},
     0,
     {1, 1},
     {0, 0},
     {10, 20},
     {100, 50}},
    {"top right corner",
     Anchored({1, 1}, {1, 1}, {1, 1}, {100, 50}),
     {0, 0},
     0,
     {1, 1},
     {-100, -50},
     {583, 334},
     {100, 50}},
    {"bottom left, offset",
     Anchored({0, 0}, {0, 0}, {0, 0}, {10, 10}),
     {5, 6},
     0,
     {1, 1},
     {0, 0},
     {-678, -378},
     {10, 10}},
    {"stretched with margins",
     Anchored({0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}),
     {0, 0},
     0,
     {1, 1},
     {0, 0},
     {0, 0},
     {1346, 728}},
    {"top bar",
     Anchored({0, 1}, {1, 1}, {.5f, 1}, {0, 80}),
     {0, 0},
     0,
     {1, 1},
     {0, -80},
     {0, 304},
     {1366, 80}},
    {"left half",
     Anchored({0, 0}, {.5f, 1}, {0, .5f}, {0, 0}),
     {0, 0},
     0,
     {1, 1},
     {683, 0},
     {0, 0},
     {683, 768}},
    {"rotated a quarter turn",
     Anchored({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}),
     {100, 0},
     90,
     {1, 1},
     {10, 0},
     {100, 10},
     {100, 100}},
    {"scaled",
     Anchored({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}),
     {0, 0},
     0,
     {2, 3},
     {1, 1},
     {2, 3},
     {100, 100}},
    {"scaled then rotated",
     Anchored({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}),
     {0, 0},
     90,
     {2, 1},
     {1, 0},
     {0, 2},
     {100, 100}},
};

class RectTransformTest : public EngineFixture,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformTest, PlacesTheObjectInRootUnits) {
    const PlacementCase& c = GetParam();
    GameObject* object = Root().AddChild("object");
    object->rect = c.rect;
    object->localPosition = c.localPosition;
    object->localRotation = c.rotation;
    object->localScale = c.scale;
    const Vector2 p = object->LocalToRoot().Apply(c.localPoint);
    EXPECT_NEAR(p.x, c.expectedRootPoint.x, 1e-3f) << c.name;
    EXPECT_NEAR(p.y, c.expectedRootPoint.y, 1e-3f) << c.name;
    EXPECT_EQ(object->Size(), c.expectedSize) << c.name;
    // The way back needs a transform that can be inverted, so a case added to the table must not
    // have a scale of zero.
    const Vector2 back = object->LocalToRoot().Inverse().Apply(p);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3f) << c.name;
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Placements, RectTransformTest, ::testing::ValuesIn(kPlacements));

TEST_F(RectTransformTest, NestedObjectsComposeTheirTransforms) {
    GameObject* parent = Root().AddChild("parent");
    parent->Rect().sizeDelta = {200, 100};
    parent->localPosition = {100, 0};
    parent->localRotation = 90;
    GameObject* child = parent->AddChild("child");
    child->rect = Anchored({1, 0}, {1, 0}, {.5f, .5f}, {10, 10}); // the parent's lower-right corner
    const Vector2 p = child->LocalToRoot().Apply({0, 0});
    // The corner lies at (100, -50) from the parent's centre; turned, (50, 100); moved, (150, 100).
    EXPECT_NEAR(p.x, 150, 1e-3f);
    EXPECT_NEAR(p.y, 100, 1e-3f);
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsSize) {
    GameObject* parent = Root().AddChild("parent");
    parent->Rect().sizeDelta = {300, 200};
    GameObject* child = parent->AddChild("child");
    child->Rect().Stretch();
    child->Rect().sizeDelta = {-10, 0};
    // The child's width is 300 - 10. No frame is run after the parent changes below, so the
    // child's size has to follow at once.
    EXPECT_EQ(child->Size(), (Vector2{290, 200}));
    parent->Rect().sizeDelta = {100, 50};
    EXPECT_EQ(child->Size(), (Vector2{90, 50}));
}

} // namespace
} // namespace engine
