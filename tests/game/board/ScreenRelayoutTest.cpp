#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"
#include "game/profile/Player.h"
#include "support/BoardFixture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace {

// The height comes to about 2428, so both sizes share the width 1366 and differ only in height.
constexpr engine::Vector2 kTall{1366, 1366.0f * 1280 / 720};
constexpr engine::Vector2 kWide{1366, 768};

// The starting object's own name is left out of the paths. Siblings with the same name give one
// path, because the result is a set.
void Paths(const engine::GameObject& object, const std::string& at, std::set<std::string>& out) {
    for (const auto& child : object.Children()) {
        const std::string path = at + "/" + child->name;
        out.insert(path);
        Paths(*child, path, out);
    }
}

// Calls `check` on each object of the layout with its counterpart in the live screen.
void EachCounterpart(
    const engine::GameObject& layout, engine::GameObject& live,
    const std::function<void(const engine::GameObject&, const engine::GameObject&)>& check) {
    // Children are paired by index and must also agree in name. A pair that differs is passed over
    // with everything below it, so a caller has to count the calls to know that enough was
    // compared.
    check(layout, live);
    for (size_t i = 0; i < layout.Children().size() && i < live.Children().size(); ++i)
        if (layout.Children()[i]->name == live.Children()[i]->name)
            EachCounterpart(*layout.Children()[i], *live.Children()[i], check);
}

class ScreenRelayout : public BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        engine::Scene::SetScreenSize(kWide);
    }
};

// A new size lays a screen out again by its layout built at both sizes: the two must have the
// same objects, or some of them would keep the old size's place.
TEST_F(ScreenRelayout, EveryScreenHasTheSameObjectsTallAndWide) {
    for (const char* screen : {"boot", "game", "menu_mobile", "menu"}) {
        std::set<std::string> tall, wide;
        Paths(*engine::Scene::BuildLayout(screen, kTall), "", tall);
        Paths(*engine::Scene::BuildLayout(screen, kWide), "", wide);
        std::set<std::string> onlyOne;
        // Needs both ranges sorted, which std::set provides. The result holds the paths found in
        // just one of the layouts.
        std::set_symmetric_difference(tall.begin(), tall.end(), wide.begin(), wide.end(),
                                      std::inserter(onlyOne, onlyOne.end()));
        EXPECT_EQ(onlyOne, std::set<std::string>{}) << screen;
        // Two empty sets would also be equal, so the comparison counts only if something was
        // collected.
        EXPECT_FALSE(tall.empty()) << screen;
    }
}

TEST_F(ScreenRelayout, AGameTurnedFromTallToWideIsPlacedAsIfItStartedWide) {
    // The level the screen opens with, so that no message of a missing one is shown.
    WritePicture("vol1/1", {"rg.", "rgg", ".gr"}, kColors);
    engine::Scene::SetScreenSize(kTall);
    game::Pavlon& board = OpenScreen();
    Frames(150); // built and in place
    const engine::Vector2 fieldSize = board.field->Rect().sizeDelta;
    ASSERT_GT(board.keepClear.y, 0) << "the bar above and below the board";

    engine::Scene::SetScreenSize(kWide);
    Frames(2);

    EXPECT_GT(board.keepClear.x, 0) << "the bar beside the board";
    EXPECT_EQ(board.keepClear.y, 0);
    EXPECT_EQ(board.field->Rect().sizeDelta, fieldSize) << "set by the level, not the layout";
    const auto wide = engine::Scene::BuildLayout("game", kWide);
    int compared = 0;
    for (const char* part : {"UI", "Options", "OptionsPC", "MessageBox", "Help"})
        EachCounterpart(
            *wide->Find(part), *engine::Scene::Root().Find(part),
            [&](const engine::GameObject& built, const engine::GameObject& live) {
                ++compared;
                EXPECT_EQ(live.localPosition, built.localPosition) << live.Path();
                // A slider sizes its own fill.
                if (!built.GetComponentInParent<engine::Slider>()) {
                    EXPECT_EQ(live.Size(), built.Size()) << live.Path();
                }
                const auto* builtText = built.GetComponent<engine::Text>();
                if (builtText) {
                    EXPECT_EQ(live.GetComponent<engine::Text>()->fontSize, builtText->fontSize)
                        << live.Path();
                }
            });
    EXPECT_GT(compared, 100);
}

} // namespace
