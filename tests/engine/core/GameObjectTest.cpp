/*
 * Exercises the object tree and the screens built on it: lookup by path, child order, activity,
 * cloning, destruction and screen changes. HookRecorder components append "label.Hook" strings to
 * one shared list, and the tests compare its order or count its entries. Destroying and loading
 * take effect in two steps: the request is made at once, and the objects leave the tree when
 * RunFrames reaches the end of the frame. Many expectations therefore come in pairs, one before
 * and one after RunFrames. Clearing the list after the set-up leaves only the calls of the step
 * under test.
 */
#include "engine/EngineFixture.h"
#include "engine/HookRecorder.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class GameObjectTest : public EngineFixture {
protected:
    // Compares whole strings, so the label and the hook must both match. The signed result lets it
    // be compared with plain int literals.
    long Count(const std::string& call) const {
        return std::count(calls.begin(), calls.end(), call);
    }
    // Keeps the order in which the parent stores its children. A destroyed child is still listed
    // until the end of its frame.
    static std::vector<std::string> ChildNames(const GameObject& parent) {
        std::vector<std::string> names;
        for (auto& child : parent.Children())
            names.push_back(child->name);
        return names;
    }
    Calls calls;
};

TEST_F(GameObjectTest, FindFollowsPathsOfNames) {
    GameObject* ui = Root().AddChild("UI");
    GameObject* hint = ui->AddChild("hint");
    GameObject* first = ui->AddChild("buttons")->AddChild("0");
    EXPECT_EQ(Root().Find("UI"), ui);
    EXPECT_EQ(Root().Find("UI/hint"), hint);
    EXPECT_EQ(Root().Find("UI/buttons/0"), first);
    EXPECT_EQ(ui->Find("buttons/0"), first);
    EXPECT_EQ(Root().Find(""), &Root());
    // Each part of a path is matched against direct children only. "hint" lies one level down,
    // under "UI", so its bare name is not found from the root.
    EXPECT_EQ(Root().Find("hint"), nullptr);
    EXPECT_EQ(Root().Find("UI/buttons/1"), nullptr);
    // The walk must use up the whole path: "hint" exists but has no child "more", so the result is
    // null and not the last object reached.
    EXPECT_EQ(Root().Find("UI/hint/more"), nullptr);
    // The root's own name is left out, so the path can be handed back to Root().Find.
    EXPECT_EQ(first->Path(), "UI/buttons/0");
    GameObject::Destroy(hint);
    EXPECT_EQ(Root().Find("UI/hint"), nullptr) << "a destroyed object is gone at once for Find";
}

TEST_F(GameObjectTest, SetParentAndSiblingIndexKeepTheChildOrder) {
    GameObject* a = Root().AddChild("a");
    GameObject* b = Root().AddChild("b");
    GameObject* c = Root().AddChild("c");
    c->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"c", "a", "b"}));
    c->SetAsLastSibling();
    // The order is a, b, c here. The index is the place in the resulting list: a leaves the front
    // and lands at 1, behind b, which gives b, a, c.
    a->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(a->SiblingIndex(), 1);
    b->SetParent(c);
    // Index 0 puts a ahead of b, which is already under c, so the later arrival comes first.
    a->SetParent(c, 0);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"c"}));
    EXPECT_EQ(ChildNames(*c), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a->Parent(), c);
    EXPECT_EQ(b->Path(), "c/b");
}

TEST_F(GameObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    GameObject* parent = Root().AddChild("parent");
    GameObject* child = parent->AddChild("child");
    // Only the parent's own flag changes. The child keeps its flag, which is why activating the
    // parent again is enough to bring the child back.
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, InstantiateCopiesTheSubtreeAndRemapsReferencesIntoTheCopy) {
    GameObject* outside = Root().AddChild("outside");
    GameObject* original = Root().AddChild("tile");
    original->localPosition = {5, 6};
    original->localRotation = 30;
    original->Rect().sizeDelta = {40, 50};
    GameObject* label = original->AddChild("label");
    // Set inactive to show that the flag is copied, and that Awake still reaches a component on an
    // inactive object: "inner.Awake" is expected below.
    label->SetActive(false);
    auto* top = original->AddComponent<HookRecorder>(calls, "top");
    auto* inner = label->AddComponent<HookRecorder>(calls, "inner");
    // One reference points into the subtree and one out of it. Only the first may change in the
    // copy; the second must keep its target, even though that target becomes the copy's parent.
    top->other = label;
    inner->other = outside;
    // Drops what the originals recorded, so the one "top.Awake" counted at the end belongs to the
    // copy.
    calls.clear();

    GameObject* copy = GameObject::Instantiate(*original, outside);

    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Parent(), outside);
    EXPECT_EQ(copy->localPosition, (Vector2{5, 6}));
    EXPECT_EQ(copy->localRotation, 30);
    EXPECT_EQ(copy->Size(), (Vector2{40, 50}));
    GameObject* copiedLabel = copy->Find("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_FALSE(copiedLabel->ActiveSelf());
    auto* copiedTop = copy->GetComponent<HookRecorder>();
    auto* copiedInner = copiedLabel->GetComponent<HookRecorder>();
    // An ASSERT, because both pointers are dereferenced next.
    ASSERT_TRUE(copiedTop && copiedInner);
    EXPECT_NE(copiedTop, top);
    EXPECT_EQ(copiedTop->gameObject, copy);
    EXPECT_EQ(copiedTop->other, copiedLabel) << "a reference into the subtree points into the copy";
    EXPECT_EQ(copiedInner->other, outside) << "a reference out of the subtree stays";
    EXPECT_EQ(top->other, label) << "the original is untouched";
    EXPECT_EQ(calls, (Calls{"top.Awake", "inner.Awake"}))
        << "each copy is awoken once, before returning";
    // No frame has run since the originals were added, so this one starts both of them. The copy
    // records under the same label, hence two entries of "top.Start".
    RunFrames(1);
    EXPECT_EQ(Count("top.Start"), 2) << "original and copy start";
    EXPECT_EQ(Count("top.Awake"), 1);
}

TEST_F(GameObjectTest, InstantiateSkipsDestroyedChildren) {
    GameObject* original = Root().AddChild("tile");
    // No frame runs before the copy is made, so the destroyed child is still in the original's
    // list and the cloning itself has to pass over it.
    GameObject::Destroy(original->AddChild("gone"));
    original->AddChild("kept");
    GameObject* copy = GameObject::Instantiate(*original, &Root());
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"kept"}));
}

TEST_F(GameObjectTest, DestroyCallsOnDestroyOnceAndFreesTheSubtreeAtTheEndOfTheFrame) {
    GameObject* parent = Root().AddChild("parent");
    parent->AddComponent<HookRecorder>(calls, "parent");
    GameObject* child = parent->AddChild("child");
    child->AddComponent<HookRecorder>(calls, "child");
    Root().AddChild("sibling")->AddComponent<HookRecorder>(calls, "sibling");
    RunFrames(1);
    calls.clear();

    GameObject::Destroy(parent);
    // The repeated call must add no second round of OnDestroy.
    GameObject::Destroy(parent);
    // The hooks run inside Destroy, the parent's before the child's, and not at the end of the
    // frame.
    EXPECT_EQ(calls, (Calls{"parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(Root().Children().size(), 2u) << "still there until the end of the frame";

    // From here on the parent and child pointers dangle, so the checks use only names and recorded
    // calls.
    RunFrames(1);
    EXPECT_EQ(ChildNames(Root()), (std::vector<std::string>{"sibling"}));
    EXPECT_EQ(Count("parent.OnDestroy"), 1);
    EXPECT_EQ(Count("child.OnDestroy"), 1);
    EXPECT_EQ(Count("parent.Freed"), 1);
    EXPECT_EQ(Count("child.Freed"), 1);
    EXPECT_EQ(Count("parent.Update"), 0) << "destroyed objects get no more updates";
    EXPECT_EQ(Count("sibling.Update"), 1);
}

TEST_F(GameObjectTest, DestroyingAChildAndItsParentInOneFrameFreesEachOnce) {
    GameObject* parent = Root().AddChild("parent");
    GameObject* child = parent->AddChild("child");
    child->AddComponent<HookRecorder>(calls, "child");
    // The child is destroyed first and then again as part of its parent's subtree. Both requests
    // fall in one frame, and the memory may still be released only once.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    RunFrames(1);
    EXPECT_TRUE(Root().Children().empty());
    EXPECT_EQ(Count("child.OnDestroy"), 1);
    EXPECT_EQ(Count("child.Freed"), 1);
}

// Adds two screens, each building one object named after it with a recorder, so a screen change
// can be seen both in the tree and in the calls.
class SceneTest : public GameObjectTest {
protected:
    void SetUp() override {
        GameObjectTest::SetUp();
        for (const char* name : {"first", "second"})
            Scene::RegisterScreen(name, [this, name](GameObject& root) {
                root.AddChild(std::string(name) + "Object")
                    ->AddComponent<HookRecorder>(calls, name);
            });
    }
};

TEST_F(SceneTest, LoadScreenReplacesTheScreenAtTheEndOfTheFrame) {
    Scene::LoadScreen("first");
    RunFrames(1);
    ASSERT_EQ(Scene::CurrentName(), "first");
    ASSERT_NE(Root().Find("firstObject"), nullptr);
    Scene::LoadScreen("second");
    EXPECT_NE(Root().Find("firstObject"), nullptr) << "the change waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(Scene::CurrentName(), "second");
    EXPECT_EQ(Root().Find("firstObject"), nullptr);
    EXPECT_NE(Root().Find("secondObject"), nullptr);
    EXPECT_EQ(Count("first.OnDestroy"), 1);
    EXPECT_EQ(Count("first.Freed"), 1);
}

TEST_F(SceneTest, KeptAliveObjectsSurviveScreenChanges) {
    Scene::LoadScreen("first");
    RunFrames(1);
    GameObject* player = Root().AddChild("Player");
    player->AddComponent<HookRecorder>(calls, "player");
    // Keeping an object alive works by this call or by setting its flag, as for "Music". Both must
    // end up under the persistent root.
    Scene::KeepAlive(player);
    GameObject* flagged = Root().AddChild("Music");
    flagged->keepAlive = true;
    Scene::LoadScreen("second");
    RunFrames(1);
    Scene::LoadScreen("first");
    // With the frame before it this makes three frames since the player was added, which is where
    // the lower bound of three updates comes from.
    RunFrames(2);
    // The same pointer is expected, so the object is moved and not rebuilt; the single Awake
    // confirms it.
    EXPECT_EQ(Scene::PersistentRoot().Find("Player"), player);
    EXPECT_EQ(Scene::PersistentRoot().Find("Music"), flagged);
    EXPECT_EQ(Count("player.OnDestroy"), 0);
    EXPECT_EQ(Count("player.Awake"), 1);
    EXPECT_GE(Count("player.Update"), 3) << "kept objects go on updating";
}

} // namespace
} // namespace engine
