#pragma once

#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// The coin shop. Coins cannot be bought: it shows the coins held, where coins come from and
// what they buy.
class Bank : public WindowSlot<Bank, Window> {
public:
    engine::Button* close = nullptr;
    engine::Text* held = nullptr;           // the coins the player holds
    engine::GameObject* shortage = nullptr; // says that a purchase needs more coins

    void Show();
    // Opened by a purchase that costs more coins than the player holds.
    void ShowShortOfCoins();
    void OK();

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(close, held, shortage); }

private:
    void Open(bool shortOfCoins);
    void ShowHeld();
};

} // namespace game
