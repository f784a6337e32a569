#pragma once

#include "engine/core/Math.h"

namespace engine {

// A layout rectangle. With both anchors at one point the size is sizeDelta; with anchors apart
// the rectangle stretches over that part of the parent and sizeDelta is added to it.
struct RectTransform {
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};

    Vector2 Size(Vector2 parentSize) const {
        return (anchorMax - anchorMin) * parentSize + sizeDelta;
    }
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }
};

} // namespace engine
