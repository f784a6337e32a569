#pragma once

#include "game/windows/PopWindow.h"
#include "game/windows/WindowSlot.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// The profile window: up to five profiles with their stars, filled from the top in slot order;
// the player marks one and selects it, creates a new one through the name window, or deletes
// the marked one.
class Profiles : public WindowSlot<Profiles, PopWindow> {
public:
    static constexpr int kSlots = 5;

    void Show();

    // Read by the state dump.
    const std::vector<engine::GameObject*>& Players() const { return players; }
    const std::vector<engine::GameObject*>& Times() const { return times; }
    const std::vector<engine::Button*>& Buttons() const { return buttons; }
    const engine::GameObject* Selection() const { return selection; }
    int ActiveId() const { return activeId; }

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(players, times, buttons, selection);
    }

private:
    void FillRows();
    void Mark(engine::Button& row, int slot);
    void Select();
    void Close();
    void Create(const std::string& name);
    void Delete();

    std::vector<engine::GameObject*> players;
    std::vector<engine::GameObject*> times;
    std::vector<engine::Button*> buttons;
    engine::GameObject* selection = nullptr;
    int activeId = -1;
};

} // namespace game
