#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// One grid position of one colour page. Its visuals are copied from the cell template's
// children the first time they are needed.
class Cell : public engine::Cloneable<Cell> {
public:
    static constexpr int kEmpty = -1; // not of the page's colour, unmarked
    static constexpr int kUnpainted = 0;
    static constexpr int kPainted = 1;
    static constexpr int kWrong = -2;
    static constexpr int kSettled = 2; // settled empty for this page
    static constexpr int kMarkedEmpty = 3;

    engine::Image* cover = nullptr;
    engine::Image* color = nullptr;
    engine::GameObject* wrong = nullptr;
    engine::GameObject* unused = nullptr;
    int state = kEmpty;
    bool coin = false;

    void SetColor(const engine::GameObject& cellTemplate, engine::Color clr);
    void SetWrong(const engine::GameObject& cellTemplate);
    void SetUnused(const engine::GameObject& cellTemplate);
    void Hide();
    void ClearUnused();
    void ShowUnused();

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    engine::GameObject* Visual(const engine::GameObject& cellTemplate, const char* name);
};
