// A copy's references, remapped from the lists its components keep of them: pointers, arrays
// and containers of pointers, those of a base class and those of the class itself.
#include "engine/EngineFixture.h"
#include "engine/core/Component.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

class Marker : public Cloneable<Marker> {};

// A base that is never copied as itself, as a shop window is, with references of its own.
class Panel : public RemapsReferences<Panel, Component> {
public:
    GameObject* close = nullptr;
    std::array<Marker*, 2> buy{};
    template <class Visit> void VisitReferences(Visit& visit) { visit(close, buy); }
};

// Lists nothing more than its base.
class Shop : public Cloneable<Shop, Panel> {};

// Lists its own beside its base's.
class Stall : public Cloneable<Stall, Panel> {
public:
    Marker* picked = nullptr;
    GameObject* rows[2] = {};
    std::vector<GameObject*> hearts;
    template <class Visit> void VisitReferences(Visit& visit) { visit(picked, rows, hearts); }
};

class ReferencesTest : public EngineFixture {
protected:
    // A panel object with children "close", "0" and "1" (each with a marker), the panel's
    // references pointing at them.
    template <class PanelType> PanelType& MakePanel(GameObject& parent) {
        GameObject* object = parent.AddChild("panel");
        auto* panel = object->AddComponent<PanelType>();
        panel->close = object->AddChild("close");
        for (int i = 0; i < 2; ++i)
            panel->buy[i] = object->AddChild(std::to_string(i))->AddComponent<Marker>();
        return *panel;
    }
    static const GameObject* Owner(const Component* component) {
        return component ? component->gameObject : nullptr;
    }
};

TEST_F(ReferencesTest, ACopyOfADerivedClassRemapsTheReferencesItsBaseLists) {
    Shop& original = MakePanel<Shop>(Root());

    GameObject* copy = GameObject::Instantiate(*original.gameObject, &Root());

    const Shop* shop = copy->GetComponent<Shop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->close, copy->Find("close"));
    EXPECT_EQ(Owner(shop->buy[0]), copy->Find("0"));
    EXPECT_EQ(Owner(shop->buy[1]), copy->Find("1"));
    EXPECT_EQ(original.close, original.gameObject->Find("close")) << "the original is untouched";
}

TEST_F(ReferencesTest, PointersArraysAndContainersIntoTheSubtreeAllPointIntoTheCopy) {
    GameObject* outside = Root().AddChild("outside");
    Stall& original = MakePanel<Stall>(Root());
    GameObject* panel = original.gameObject;
    original.picked = original.buy[1];
    original.rows[0] = panel->AddChild("row0");
    original.rows[1] = outside;
    original.hearts = {panel->AddChild("heart"), outside};

    GameObject* copy = GameObject::Instantiate(*panel, &Root());

    const Stall* stall = copy->GetComponent<Stall>();
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->close, copy->Find("close"));
    EXPECT_EQ(Owner(stall->buy[0]), copy->Find("0"));
    EXPECT_EQ(Owner(stall->picked), copy->Find("1"));
    EXPECT_EQ(stall->rows[0], copy->Find("row0"));
    EXPECT_EQ(stall->rows[1], outside) << "a reference out of the subtree stays";
    ASSERT_EQ(stall->hearts.size(), 2u);
    EXPECT_EQ(stall->hearts[0], copy->Find("heart"));
    EXPECT_EQ(stall->hearts[1], outside);
}

} // namespace
} // namespace engine
