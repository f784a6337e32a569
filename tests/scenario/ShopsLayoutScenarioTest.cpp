/*
 * Opens each shop and options window on portrait and landscape screens in several languages and
 * checks that its graphics stay within the screen. A table pairs each window's name in the dump
 * with a function that shows it and returns its root object. The test starts one run for each
 * screen and goes through the table, measuring every graphic below the root with Overhang and
 * hiding the window before the next. Pictures are saved on the way when an environment variable
 * names a folder for them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/Options.h"
#include "game/windows/OptionsPC.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/UndoShop.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

struct WindowCase {
    std::string name;
    // Needs a running program, since it goes through the window's static pointer.
    std::function<engine::GameObject*()> open; // shows the window, gives its root
};

const std::vector<WindowCase>& Windows() {
    // The list is built once and outlives the runs. That works because each function reads the
    // window pointer when it is called, not when the list is made.
    static const std::vector<WindowCase> windows{
        {"HintShop",
         [] {
             HintShop::wnd->Show();
             return HintShop::wnd->gameObject;
         }},
        {"UndoShop",
         [] {
             UndoShop::wnd->Show();
             return UndoShop::wnd->gameObject;
         }},
        {"OutOfLives",
         [] {
             OutOfLives::wnd->Show({});
             return OutOfLives::wnd->gameObject;
         }},
        {"Bank",
         [] {
             // Opened by a purchase it shows everything it has.
             Bank::wnd->ShowShortOfCoins();
             return Bank::wnd->gameObject;
         }},
        {"Options",
         [] {
             Options::wnd->Show();
             return Options::wnd->gameObject;
         }},
        {"OptionsPC",
         [] {
             OptionsPC::wnd->Show();
             return OptionsPC::wnd->gameObject;
         }},
    };
    return windows;
}

// The script line that saves a picture into $HUEGRID_SHOTS, for a person to look at; nothing
// when no pictures are asked for.
std::string ShotLine(const std::string& name) {
    const char* folder = std::getenv("HUEGRID_SHOTS");
    // An empty string adds nothing to the script, so the run is otherwise the same with and
    // without pictures.
    if (!folder) return {};
    std::filesystem::create_directories(folder);
    return "screenshot " + std::string(folder) + "/" + name + ".png\n";
}

// The part of a graphic outside the screen, in reference units; 0 when it is all on screen.
float Overhang(const engine::Graphic& graphic) {
    engine::Vector2 lowerLeft, size;
    graphic.LocalRect(lowerLeft, size);
    const engine::Affine toRoot = graphic.gameObject->LocalToRoot();
    // Positions at the root are measured from the middle of the screen, so half its size is the
    // limit on each side.
    const engine::Vector2 half = engine::Scene::ScreenSize() * 0.5f;
    // Starting from 0 keeps a graphic that lies well inside from giving a negative result.
    float worst = 0;
    // All four corners are taken to the root, so a graphic turned or scaled by its parents is
    // measured where it really lies.
    for (const engine::Vector2 corner :
         {lowerLeft, lowerLeft + size, lowerLeft + engine::Vector2{size.x, 0},
          lowerLeft + engine::Vector2{0, size.y}}) {
        const engine::Vector2 at = toRoot.Apply(corner);
        // With a half width of 360, a corner at x = -372 lies 12 outside; the larger of the two
        // axes counts.
        worst = std::max({worst, std::abs(at.x) - half.x, std::abs(at.y) - half.y});
    }
    return worst;
}

TEST(ShopsLayoutScenario, EveryWindowFitsTheScreenInEveryOrientationAndLanguage) {
    struct Screen {
        int width, height;
        std::string lang;
    };
    const std::vector<Screen> screens{
        {720, 1280, "en"}, {1366, 768, "en"}, {720, 1280, "ja"}, {1366, 768, "zh"}};
    for (const Screen& screen : screens) {
        // A new run for each screen, because size and language are given when the program starts.
        // The empty string asks for a fresh data folder.
        WindowRun run({screen.width, screen.height, screen.lang, ""});
        ASSERT_EQ(run.Script("wait 2\n"), 0);
        for (const WindowCase& window : Windows()) {
            const std::string label =
                window.name + " " + screen.lang + " " + std::to_string(screen.width);
            engine::GameObject* root = window.open();
            ASSERT_EQ(run.Script("wait 1.2\n" + ShotLine(window.name + "_" + screen.lang + "_" +
                                                         std::to_string(screen.width) + "x" +
                                                         std::to_string(screen.height))),
                      0)
                << label;
            EXPECT_EQ(run.Dump()["windows"][window.name]["shown"], true) << label;
            std::vector<engine::Graphic*> graphics;
            // Gathered only after the window has been shown and has had 1.2 s to settle, so the
            // positions are those a player would see.
            root->GetComponentsInChildren(graphics);
            for (const engine::Graphic* graphic : graphics) {
                // The backdrop spans the screen by design; everything on it must stay inside.
                if (graphic->gameObject == root) continue;
                // Half a unit is allowed for rounding in the transforms.
                EXPECT_LE(Overhang(*graphic), 0.5f) << label << " " << graphic->gameObject->name;
            }
            // Hides the window directly, without its close button, so that it does not lie under
            // the next one or show in its picture.
            root->SetActive(false);
        }
    }
}

} // namespace
