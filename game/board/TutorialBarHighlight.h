#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class Pavlon;

// The tutorial's highlight over the colour bar. The bar stays clear until the tutorial ends, so
// the highlight shows the level's first colours where the bar's buttons are, and stands on
// colour button 1, the one the tutorial asks for.
class TutorialBarHighlight : public engine::Cloneable<TutorialBarHighlight> {
public:
    Pavlon* board = nullptr;
    std::vector<engine::GameObject*> colourButtons; // the bar's buttons shown, from colour 0
    std::vector<engine::Image*> swatches;           // one per button, children of this object
    engine::GameObject* selection = nullptr;        // marks the board's colour
    engine::GameObject* backdrop = nullptr;         // behind all the buttons shown

    static constexpr float kBackdropMargin = 0.08f; // of a button's height, on each side

    static constexpr size_t kPointedButton = 1;

    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(board, colourButtons, swatches, selection, backdrop);
    }
};

} // namespace game
