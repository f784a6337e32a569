#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

// Setting how a layout object looks, for objects the layout may leave out.
inline void SetGroupAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

inline void SetImageColor(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->color = color;
}

} // namespace game
