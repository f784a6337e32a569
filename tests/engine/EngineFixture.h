#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {

class Image;

// Starts and ends every test with an empty screen, stopped sequences, zeroed clocks and no
// pending input. Without a renderer, pointer positions are root units (origin at the centre).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static GameObject& Root();
    static void RunFrames(int count, float deltaTime = 1.0f / 60.0f);

    static void Press(Vector2 at, int button = 0);
    static void MoveTo(Vector2 at);
    static void Release(Vector2 at, int button = 0);
    // Press, move along the way in steps of at most 10 units, release; one frame per event.
    static void Drag(Vector2 from, Vector2 to);

    // A child of `parent` with a layout rectangle of `size` at `position` and an Image that
    // takes presses.
    static GameObject* AddBox(GameObject& parent, const std::string& name, Vector2 position,
                              Vector2 size);
};

} // namespace engine
