#include "game/windows/WindowsFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/AwakeQueue.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/Player.h"
#include "screens/SharedObjects.h"
#include "screens/WindowsLayout.h"

void WindowsFixture::SetUp() {
    EngineFixture::SetUp();
    engine::Platform::ClearQuit();
    {
        engine::AwakeQueue::Batch screen;
        screens::SharedObjects::Add(Root());
        behind = AddBox(Root(), "behind", {-620, 0}, {100, 100})->AddComponent<engine::Button>();
        behind->AddListener([this] { ++behindClicks; });
        screens::BuildWindows(Root());
    }
    RunFrames(1);
    game::Player::player->lang = "en";
    // The screen opens under its fader; let it clear.
    RunFrames(70);
    engine::AudioSystem::ClearRecord();
}

void WindowsFixture::TearDown() {
    engine::Platform::ClearQuit();
    EngineFixture::TearDown();
}

engine::Vector2 WindowsFixture::CentreOf(const engine::GameObject& object) {
    return object.LocalToRoot().Apply({0, 0});
}

void WindowsFixture::Tap(const engine::Button& button) {
    Press(CentreOf(*button.gameObject));
    Release(CentreOf(*button.gameObject));
}

const std::vector<std::string>& WindowsFixture::Sounds() {
    return engine::AudioSystem::PlayedEffects();
}

// The backdrop is the Image on the window's own object, which must carry one.
float WindowsFixture::BackdropAlpha(const engine::GameObject& window) {
    return window.GetComponent<engine::Image>()->color.a;
}
