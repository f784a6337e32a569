#pragma once

#include "game/windows/Window.h"

namespace engine {
class Button;
}

// The coin shop. Coins cannot be bought: it tells the player where coins come from.
class Bank : public engine::Cloneable<Bank, Window> {
public:
    static inline Bank* wnd = nullptr;

    engine::Button* close = nullptr;

    void Show();
    void OK();

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectMap& map) override;
};
