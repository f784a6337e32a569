#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The full-screen cover over everything else, used when the program changes screens. It
// clears away within a second; a component about to change screens sets fadein and the
// screen is covered within a second.
class Fader : public engine::Cloneable<Fader> {
public:
    static inline Fader* fader = nullptr;

    bool fadein = false;
    engine::CanvasGroup* cg = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(cg); }
};

} // namespace game
