#include "game/windows/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Registered at creation, before any start-up work, so that others can reach it at once.
void Fader::Awake() {
    fader = this;
}

void Fader::Start() {
    cg = gameObject->GetComponent<engine::CanvasGroup>();
}

void Fader::OnDestroy() {
    // Another fader may have taken the pointer since, and its registration must survive.
    if (fader == this) fader = nullptr;
}

void Fader::Update() {
    if (!cg) return;
    if (fadein) {
        // Input is blocked from the first covering frame, but released only once the cover is
        // fully clear.
        cg->blocksRaycasts = true;
        cg->interactable = true;
        cg->alpha += engine::Time::deltaTime;
        if (cg->alpha > 1) cg->alpha = 1;
    } else {
        cg->alpha -= engine::Time::deltaTime;
        if (cg->alpha <= 0) {
            cg->alpha = 0;
            cg->blocksRaycasts = false;
            cg->interactable = false;
        }
    }
}

} // namespace game
