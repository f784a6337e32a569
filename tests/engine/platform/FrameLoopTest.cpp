#include "engine/platform/FrameLoop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The sound device opens once the first picture is on screen: the frame that builds the first
// screen draws nothing and leaves it closed. A run that draws nothing opens it after its first
// frame.
TEST(FrameLoop, OpensTheSoundDeviceOnceTheFirstPictureIsOnScreen) {
    struct Case {
        const char* what;
        bool draw;
        int framesBeforeOpen;
    };
    const Case cases[] = {{"drawn frames", true, 1}, {"frames not drawn", false, 0}};
    Scene::RegisterScreen("first screen", [](GameObject& root) { root.AddChild("content"); });
    for (const Case& c : cases) {
        Engine::Reset();
        Window window(true, 64, 64, "sound");
        ASSERT_TRUE(window.Ok());
        Scene::Root();
        Scene::LoadScreen("first screen");
        FrameLoop loop(window);
        for (int frame = 0; frame < c.framesBeforeOpen; ++frame) {
            ASSERT_TRUE(loop.Step(1.0f / 60, c.draw));
            EXPECT_FALSE(AudioSystem::IsOpen()) << c.what << ", frame " << frame;
        }
        ASSERT_TRUE(loop.Step(1.0f / 60, c.draw));
        EXPECT_TRUE(AudioSystem::IsOpen()) << c.what;
        AudioSystem::Close();
        Engine::Reset();
    }
}

} // namespace
} // namespace engine
