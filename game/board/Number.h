#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The label of one clue number, crossed out once its run is painted.
class Number : public engine::Cloneable<Number> {
public:
    engine::GameObject* cross = nullptr; // the cross-out stroke
    engine::Text* t = nullptr;

    // Shows the run length; the number starts uncrossed.
    void Show(int num);
    // A crossed label takes the grey level crossColor.
    void Cross(bool crossed, float crossColor);

    template <class Visit> void VisitReferences(Visit& visit) { visit(cross, t); }

private:
    bool shownCrossed = false;
};

} // namespace game
