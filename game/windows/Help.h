#pragma once

#include "game/windows/Window.h"

namespace engine {
class Button;
}

// The help window: how to play. It neither pauses the game nor fades its backdrop.
class Help : public engine::Cloneable<Help, Window> {
public:
    static inline Help* wnd = nullptr;

    engine::Button* ok = nullptr;

    void Show();

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectMap& map) override;
};
