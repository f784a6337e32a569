#pragma once

#include "engine/core/Component.h"

class Pavlon;

// Until the in-game bar selects colours, the board's first colour is selected for the player
// once a level has been built, so the active page shows its clues.
class ColorAfterBuild : public engine::Cloneable<ColorAfterBuild> {
public:
    Pavlon* board = nullptr;
    void Update() override;
    void RemapReferences(const engine::ObjectMap& map) override;
};
