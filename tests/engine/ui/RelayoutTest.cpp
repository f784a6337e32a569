/*
 * Checks how a layout rebuilt for another screen size is carried into a screen already in use.
 * Three trees of the same shape take part: one built for the old size, one for the new, and the
 * live one. AdoptChanges compares the first two and writes into the third only what differs
 * between them, so the game's own changes survive.
 */
#include "engine/ui/Relayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A small layout: a bar with a label and two buttons of one name, as a builder makes it.
std::unique_ptr<GameObject> Layout(float barY, float fontSize, float secondX) {
    // The parameters are the values that may differ between sizes; the rest is equal in every
    // tree. The caller owns the root, and with it the objects below.
    auto root = std::make_unique<GameObject>("Screen");
    GameObject* bar = root->AddChild("bar");
    bar->localPosition = {0, barY};
    bar->Rect().sizeDelta = {1000, 100};
    bar->AddChild("label")->AddComponent<Text>()->fontSize = fontSize;
    bar->AddChild("button")->localPosition = {-100, 0};
    bar->AddChild("button")->localPosition = {secondX, 0};
    return root;
}

TEST(Relayout, OnlyWhatTheSizeChangesIsCarriedIntoTheLiveScreen) {
    const auto before = Layout(300, 40, 100);
    const auto after = Layout(500, 30, 100);
    auto live = Layout(300, 40, 100);
    GameObject* bar = live->Find("bar");
    // What the game did since the build: a wider bar, a hidden button, a new text.
    bar->Rect().sizeDelta = {1200, 100};
    // The label is child 0, so this is the second button; Find could not tell the two apart by
    // name.
    bar->Children()[2]->SetActive(false);
    bar->Find("label")->GetComponent<Text>()->text = "12:00";
    bar->AddChild("made by the game")->localPosition = {7, 7};

    Relayout::AdoptChanges(*before, *after, *live);

    EXPECT_EQ(bar->localPosition, (Vector2{0, 500}));
    EXPECT_EQ(bar->Rect().sizeDelta, (Vector2{1200, 100})) << "the same at both sizes";
    const Text* label = bar->Find("label")->GetComponent<Text>();
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(label->text, "12:00");
    EXPECT_FALSE(bar->Children()[2]->ActiveSelf());
    EXPECT_EQ(bar->Find("made by the game")->localPosition, (Vector2{7, 7}));
}

TEST(Relayout, ObjectsOfOneNameAreMatchedInTheirOrder) {
    const auto before = Layout(300, 40, 100);
    // Only the second button moves, from 100 to 250. Matching by name alone could move the first
    // one instead.
    const auto after = Layout(300, 40, 250);
    auto live = Layout(300, 40, 100);
    Relayout::AdoptChanges(*before, *after, *live);
    const auto& children = live->Find("bar")->Children();
    EXPECT_EQ(children[1]->localPosition, (Vector2{-100, 0}));
    EXPECT_EQ(children[2]->localPosition, (Vector2{250, 0}));
}

} // namespace
} // namespace engine
