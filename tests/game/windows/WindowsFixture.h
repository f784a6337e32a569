#pragma once

#include "engine/EngineFixture.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

// The windows of a screen over a button that stands behind them, with the shared objects
// (player record, sounds) in place and the first frame run, so every window has registered.
class WindowsFixture : public engine::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses and releases at the centre of the button, as a finger would.
    static void Tap(const engine::Button& button);
    static engine::Vector2 CentreOf(const engine::GameObject& object);
    static const std::vector<std::string>& Sounds();
    static float BackdropAlpha(const engine::GameObject& window);

    engine::Button* behind = nullptr; // under the windows, beside their panels
    int behindClicks = 0;
};
