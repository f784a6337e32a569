#pragma once

#include "engine/core/Component.h"

namespace game {

// The boot screen's one job: moving on to the first screen of the variant, the game on a phone
// and the main menu, where the profiles live, on a desktop.
class LoadGame : public engine::Cloneable<LoadGame> {
public:
    void Start() override;
};

} // namespace game
