#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Thin lines between the cells of a grid laid over the object's rectangle, cells of
// cellSize units from the lower left corner.
class GridLines : public Cloneable<GridLines, Graphic> {
public:
    Vector2 cellSize{100, 100};
    float lineWidth = 2;

    GridLines() { raycastTarget = false; }
    void Draw(const DrawContext& context) override;
};

} // namespace engine
