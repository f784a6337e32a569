#include "game/boot/Splash.h"

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/boot/Rotate.h"
#include "game/boot/VersionID.h"
#include "game/profile/Settings.h"
#include "game/windows/Fader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace game;

namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// A splash over an empty screen whose supplied files are only the pictures a test copies in.
class SplashTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = fs::temp_directory_path() / ("huegrid-splash-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "supplied");
        engine::Assets::SetRoot(folder.string());
        engine::Assets::SetDataFolder((folder / "data").string());
        Root().AddChild("Settings")->AddComponent<Settings>();
        engine::GameObject* cover = Root().AddChild("Fader");
        fader = cover->AddComponent<engine::CanvasGroup>();
        cover->AddComponent<Fader>();
    }
    void TearDown() override {
        Splash::firstShown = false;
        engine::Assets::GiveUp("supplied/splash1.jpg");
        EngineFixture::TearDown();
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        fs::remove_all(folder);
    }
    void Supply(int picture) {
        const std::string name = "splash" + std::to_string(picture) + ".jpg";
        fs::copy_file(fs::path(HUEGRID_ASSETS_DIR) / "supplied" / name, folder / "supplied" / name);
    }
    void Start() {
        engine::GameObject* object = Root().AddChild("Splash");
        object->AddComponent<engine::Image>();
        splash = object->AddComponent<Splash>();
        splash->startAtOnce = true;
        engine::EngineFixture::RunFrames(1, kFrame);
    }
    // Seconds until the splash hides itself, counted in frames.
    float SecondsShown(float limit = 10) {
        float seconds = kFrame;
        while (splash->gameObject->ActiveSelf() && seconds < limit) {
            engine::EngineFixture::RunFrames(1, kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    fs::path folder;
    engine::CanvasGroup* fader = nullptr;
    Splash* splash = nullptr;
};

TEST_F(SplashTest, BothPicturesFadeInHoldAndFadeOutOverSixSeconds) {
    Supply(0);
    Supply(1);
    Start();
    ASSERT_TRUE(splash->gameObject->ActiveSelf());
    // With the frame from Start this is frame 32, or 0.53 s, and a brightness near 0.5 there means
    // a fade of about one second.
    RunFrames(31, kFrame); // half a second into the first picture
    EXPECT_NEAR(splash->Brightness(), 0.5f, 0.05f);
    RunFrames(60, kFrame);
    EXPECT_EQ(splash->Brightness(), 1.0f);
    EXPECT_EQ(splash->PictureNumber(), 0);
    // Frame 212 is 3.53 s, past the three seconds of the first picture and inside the second.
    RunFrames(120, kFrame);
    EXPECT_EQ(splash->PictureNumber(), 1) << "requested when the first one's third second ends";
    // About six seconds in all, with a frame or two for each picture to arrive.
    const float total = (1 + 31 + 60 + 120) * kFrame + SecondsShown();
    EXPECT_NEAR(total, 6.0f, 8 * kFrame);
    EXPECT_TRUE(Settings::settings->menuVisited);
    EXPECT_EQ(fader->alpha, 1.0f) << "the screen's own fade uncovers it";
}

TEST_F(SplashTest, AMissingSecondPictureEndsTheSplashAfterTheFirst) {
    Supply(0);
    Start();
    EXPECT_NEAR(SecondsShown(), 3.0f, 4 * kFrame);
    EXPECT_TRUE(Settings::settings->menuVisited);
}

TEST_F(SplashTest, WithoutPicturesItEndsAtOnce) {
    Start();
    EXPECT_LT(SecondsShown(), 4 * kFrame);
    EXPECT_TRUE(Settings::settings->menuVisited);
}

TEST_F(SplashTest, APressOrAKeyEndsThePictureOnScreen) {
    Supply(0);
    Supply(1);
    Start();
    // About half a second in, so the change to picture 1 can only come from the press, not from
    // the first picture running out.
    RunFrames(30, kFrame);
    Press({0, 0});
    RunFrames(2, kFrame);
    EXPECT_EQ(splash->PictureNumber(), 1);
    RunFrames(30, kFrame);
    engine::Input::QueueText(" ");
    // The count starts at one frame, so staying below three leaves the splash a single further
    // frame in which to hide.
    EXPECT_LT(SecondsShown(), 3 * kFrame);
    EXPECT_TRUE(Settings::settings->menuVisited);
}

// In a browser the page shows the first picture while it loads and fetches the second after
// the start: the first goes on in full light, and a press made while the second is on its way
// ends it as it arrives.
TEST_F(SplashTest, APressWhileAPictureIsOnItsWayEndsItAsItArrives) {
    Supply(0);
    engine::Assets::ExpectFile("supplied/splash1.jpg");
    Splash::firstShown = true;
    Start();
    RunFrames(2, kFrame);
    EXPECT_EQ(splash->Brightness(), 1.0f) << "no fade from black";
    Press({0, 0});
    Release({0, 0});
    RunFrames(30, kFrame);
    EXPECT_EQ(splash->PictureNumber(), 1);
    EXPECT_TRUE(splash->gameObject->ActiveSelf()) << "waiting for the second picture";
    Press({0, 0});
    Release({0, 0});
    RunFrames(30, kFrame);
    EXPECT_TRUE(splash->gameObject->ActiveSelf());
    Supply(1);
    EXPECT_LT(SecondsShown(), 8 * kFrame);
    EXPECT_TRUE(Settings::settings->menuVisited);
}

TEST_F(SplashTest, ItRunsOnceARun) {
    Supply(0);
    Settings::settings->menuVisited = true;
    Start();
    EXPECT_FALSE(splash->gameObject->ActiveSelf());
}

TEST(VersionID, TheBuildNumberFollowsTheVersion) {
    EXPECT_EQ(VersionID::Text("1.2"), "1.2.36");
}

TEST_F(SplashTest, RotateTurnsClockwiseAtItsSpeedWhateverTheFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 144}) {
        engine::GameObject* object = Root().AddChild("turning");
        object->AddComponent<Rotate>()->speed = 90;
        // Runs one second in either case, 30 or 144 frames. Rounding matters because 1 / dt may
        // land just below the whole number, and a plain cast would then drop a frame.
        RunFrames(static_cast<int>(std::lround(1 / dt)), dt);
        EXPECT_NEAR(object->localRotation, -90, 1) << dt;
    }
}

// In steps, the object shows a new angle only at each step and asks for a frame at the next one,
// so that an idle loop wakes for it; the turn keeps its speed.
TEST_F(SplashTest, RotateInStepsShowsOnlyTheStepsAtTheSameSpeed) {
    for (float steps : {15.0f, 10.0f}) {
        engine::GameObject* object = Root().AddChild("turning");
        auto* turn = object->AddComponent<Rotate>();
        turn->speed = 6;
        turn->stepsPerSecond = steps;
        std::set<float> angles;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1, kFrame);
            angles.insert(object->localRotation);
            EXPECT_LE(engine::Engine::SecondsUntilDue(), 1 / steps + 1e-4f) << steps;
        }
        EXPECT_NEAR(static_cast<float>(angles.size()), steps, 1) << steps;
        // One second at speed 6 gives 6 degrees clockwise, which is negative. The last step may
        // still be due, so one step of error is allowed: 0.4 degrees at 15 steps, 0.6 at 10.
        EXPECT_NEAR(object->localRotation, -6, 6 / steps + 1e-3f) << steps;
        // Removed so that the wake-ups of the 15-step object cannot satisfy the check on the
        // 10-step one.
        engine::GameObject::Destroy(object);
    }
}

} // namespace
