#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/board/Colorbutton.h"
#include "game/board/UI.h"
#include "scenario/ScenarioFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A phone of 390 x 844 CSS pixels at a pixel ratio of 2, held upright and sideways.
constexpr int kPixelRatio = 2;
constexpr float kFingerSide = 44; // CSS pixels
constexpr float kFingerGap = 8;

struct Box {
    std::string name;
    float left, top, right, bottom; // CSS pixels
};

game::UI* FindBar(engine::GameObject& object) {
    if (auto* ui = object.GetComponent<game::UI>()) return ui;
    for (const auto& child : object.Children())
        if (game::UI* ui = FindBar(*child)) return ui;
    return nullptr;
}

Box BoxOf(const std::string& name, engine::GameObject& object) {
    const engine::Vector2 size = object.Size();
    const engine::Vector2 pivot = object.rect ? object.rect->pivot : engine::Vector2{0.5f, 0.5f};
    const engine::Affine toRoot = object.LocalToRoot();
    const engine::Renderer& renderer = *engine::Renderer::Current();
    const engine::Vector2 a =
        renderer.UnitsToPixels(toRoot.Apply({-pivot.x * size.x, -pivot.y * size.y}));
    const engine::Vector2 b =
        renderer.UnitsToPixels(toRoot.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}));
    return {name, std::min(a.x, b.x) / kPixelRatio, std::min(a.y, b.y) / kPixelRatio,
            std::max(a.x, b.x) / kPixelRatio, std::max(a.y, b.y) / kPixelRatio};
}

// The bar's buttons on a level in play, in CSS pixels.
std::vector<Box> BarButtons(int width, int height) {
    ScenarioOptions scenario;
    scenario.width = width * kPixelRatio;
    scenario.height = height * kPixelRatio;
    std::string dataDir;
    app::ProgramOptions options = PrepareRun(scenario, dataDir);
    const std::string folder = FreshFolder("touch-targets");
    options.script = folder + "/run.script";
    std::ofstream(options.script) << "wait 2\n";
    app::Program program(options);
    EXPECT_EQ(program.Run(), 0);
    std::vector<Box> boxes;
    game::UI* ui = FindBar(engine::Scene::Root());
    EXPECT_NE(ui, nullptr);
    if (!ui) return boxes;
    const std::pair<const char*, engine::Button*> rounds[] = {
        {"back", ui->back},         {"replay", ui->replay}, {"settings", ui->settings},
        {"addCoins", ui->addCoins}, {"hint", ui->hint},     {"undo", ui->undo}};
    for (const auto& [name, button] : rounds)
        boxes.push_back(BoxOf(name, *button->gameObject));
    for (size_t i = 0; i < ui->buttons.size(); ++i)
        boxes.push_back(BoxOf("colour " + std::to_string(i), *ui->buttons[i]->gameObject));
    for (size_t i = 0; i < ui->mode.size(); ++i)
        boxes.push_back(BoxOf("mode " + std::to_string(i), *ui->mode[i]->gameObject));
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(dataDir);
    return boxes;
}

float Apart(const Box& a, const Box& b) {
    return std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom});
}

void ExpectFingerSized(const std::vector<Box>& boxes, const std::string& shape) {
    ASSERT_EQ(boxes.size(), 14u);
    for (const Box& box : boxes) {
        EXPECT_GE(box.right - box.left, kFingerSide) << shape << ": " << box.name;
        EXPECT_GE(box.bottom - box.top, kFingerSide) << shape << ": " << box.name;
        for (const Box& other : boxes) {
            if (&other == &box) continue;
            EXPECT_GE(Apart(box, other), kFingerGap)
                << shape << ": " << box.name << " and " << other.name;
        }
    }
}

TEST(TouchTargetsScenario, ThePhoneBarsButtonsAreFingerSizedWithRoomBetween) {
    ExpectFingerSized(BarButtons(390, 844), "upright");
    ExpectFingerSized(BarButtons(844, 390), "sideways");
}

} // namespace
