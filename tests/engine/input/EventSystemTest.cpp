/*
 * Exercises how pointer input finds its object. A press looks for the object under the point,
 * climbs to the nearest one with a component that wants pointer events, and stays with that object
 * until a release, a cancel or its destruction. The tests lay out boxes, send input through the
 * fixture's helpers or as raw events followed by a frame, and compare what the recorders heard.
 */
#include "engine/input/EventSystem.h"

#include "engine/EngineFixture.h"
#include "engine/HookRecorder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class EventSystemTest : public EngineFixture {
protected:
    // An object may carry several recorders; the label tells them apart in the shared list.
    HookRecorder* AddHandler(GameObject& object, const std::string& label,
                             bool wantsPointer = true) {
        auto* recorder = object.AddComponent<HookRecorder>(calls, label);
        recorder->wantsPointer = wantsPointer;
        return recorder;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        RunFrames(1);
    }
    // Pointer calls only; the frame hooks are noise here.
    Calls PointerCalls() const {
        Calls out;
        // The dot ties the match to the hook's name, so down, move, up, cancel and pinch are all
        // kept in the order they came.
        for (const auto& c : calls)
            if (c.find(".Pointer") != std::string::npos) out.push_back(c);
        return out;
    }
    Calls calls;
};

TEST_F(EventSystemTest, PressDragAndReleaseGoToThePressedObject) {
    AddHandler(*AddBox(Root(), "a", {-100, 0}, {100, 100}), "a");
    AddHandler(*AddBox(Root(), "b", {100, 0}, {100, 100}), "b");
    Press({-100, 0});
    EXPECT_EQ(EventSystem::Pressed(), Root().Find("a"));
    // The pointer is over b from here on, yet the move and the release still go to a, which took
    // the press.
    MoveTo({100, 0});
    Release({100, 0});
    EXPECT_EQ(PointerCalls(), (Calls{"a.PointerDown", "a.PointerMove", "a.PointerUp"}));
    EXPECT_EQ(EventSystem::Pressed(), nullptr);
}

TEST_F(EventSystemTest, ACancelEndsThePressWithoutARelease) {
    AddHandler(*AddBox(Root(), "a", {0, 0}, {100, 100}), "a");
    Press({0, 0});
    Input::Raw cancel;
    cancel.kind = Input::RawKind::Cancel;
    // Queued input has no effect until a frame takes it up.
    Input::Queue(cancel);
    RunFrames(1);
    EXPECT_EQ(EventSystem::Pressed(), nullptr);
    // With no press left, neither the move nor the release is heard by a.
    MoveTo({10, 0});
    Release({10, 0});
    EXPECT_EQ(PointerCalls(), (Calls{"a.PointerDown", "a.PointerCancel"}));
}

TEST_F(EventSystemTest, APinchReachesTheNearestObjectUnderItsMiddleThatHandlesOne) {
    GameObject* outer = AddBox(Root(), "outer", {0, 0}, {300, 300});
    AddHandler(*outer, "outer")->handlesPinch = true;
    // Nearer to the point and willing to take pointer events, but it doesn't handle a pinch, so
    // the search goes on to outer.
    AddHandler(*AddBox(*outer, "inner", {0, 0}, {100, 100}), "inner");
    Input::Raw pinch;
    pinch.kind = Input::RawKind::Pinch;
    pinch.pixels = {0, 0}; // without a renderer, points are in units already
    Input::Queue(pinch);
    RunFrames(1);
    EXPECT_EQ(PointerCalls(), (Calls{"outer.PointerPinch"}));
}

TEST_F(EventSystemTest, APressBubblesToTheNearestAncestorThatWantsPointerEvents) {
    GameObject* outer = AddBox(Root(), "outer", {0, 0}, {300, 300});
    AddHandler(*outer, "outer");
    GameObject* inner = outer->AddChild("inner");
    AddHandler(*inner, "inner");
    AddHandler(*inner, "quiet", false);
    // The picture is what gets hit, but it has no handler. The climb ends at inner, which has no
    // box of its own, and never reaches outer.
    AddBox(*inner, "picture", {0, 0}, {100, 100});
    Press({0, 0});
    Release({0, 0});
    EXPECT_EQ(PointerCalls(), (Calls{"inner.PointerDown", "inner.PointerUp"}))
        << "only the components of the nearest object that want pointer events hear it";
    calls.clear();
    // This point misses the picture but lies within outer, so outer takes the press that inner
    // took before.
    Press({120, 120});
    Release({120, 120});
    EXPECT_EQ(PointerCalls(), (Calls{"outer.PointerDown", "outer.PointerUp"}));
}

TEST_F(EventSystemTest, PressesOnNothingOrWithoutAHandlerGoNowhere) {
    AddBox(Root(), "picture", {0, 0}, {100, 100});
    // Even the root has a recorder, but one that doesn't want pointer events, so the climb ends
    // without a target.
    AddHandler(Root(), "root", false);
    Press({0, 0});
    MoveTo({10, 0});
    Release({10, 0});
    Press({500, 300});
    EXPECT_TRUE(PointerCalls().empty());
    EXPECT_EQ(EventSystem::Pressed(), nullptr);
}

TEST_F(EventSystemTest, OnePressAtATimeAndOnlyItsButtonReleasesIt) {
    AddHandler(*AddBox(Root(), "a", {-100, 0}, {100, 100}), "a");
    AddHandler(*AddBox(Root(), "b", {100, 0}, {100, 100}), "b");
    Press({-100, 0});
    // A second button goes down over b while a is held. It neither moves the press to b nor, when
    // released, ends the press on a.
    Press({100, 0}, 1);
    Release({100, 0}, 1);
    EXPECT_EQ(EventSystem::Pressed(), Root().Find("a"));
    Release({-100, 0});
    EXPECT_EQ(PointerCalls(), (Calls{"a.PointerDown", "a.PointerUp"}));
}

TEST_F(EventSystemTest, APressedObjectThatIsDestroyedHearsNoMore) {
    GameObject* a = AddBox(Root(), "a", {0, 0}, {100, 100});
    AddHandler(*a, "a");
    Press({0, 0});
    // Destroyed in mid-press: the object hears no move, no release and no cancel either.
    GameObject::Destroy(a);
    MoveTo({5, 0});
    EXPECT_EQ(EventSystem::Pressed(), nullptr);
    Release({5, 0});
    EXPECT_EQ(PointerCalls(), (Calls{"a.PointerDown"}));
}

} // namespace
} // namespace engine
