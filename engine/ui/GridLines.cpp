/*
 * Draws a grid as thin quads, one for each vertical and horizontal line, each centred on its cell
 * boundary.
 */
#include "engine/ui/GridLines.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLines::Draw(const DrawContext& context) {
    const Color tint = color.WithAlpha(color.a * context.alpha);
    if (tint.a <= 0 || cellSize.x <= 0 || cellSize.y <= 0) return;
    Vector2 ll, size;
    LocalRect(ll, size);
    auto line = [&](Vector2 from, Vector2 extent) {
        const Vector2 local[4] = {
            from, {from.x + extent.x, from.y}, from + extent, {from.x, from.y + extent.y}};
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = context.toRoot.Apply(local[i]);
        context.renderer.DrawQuad(nullptr, corners, 0, 0, 1, 1, tint);
    };
    // Never thinner than a pixel, so a grid drawn small stays visible.
    const Affine& m = context.toRoot;
    // The root of the determinant is the average scale of the transform. At 0.25 pixels per local
    // unit, a lineWidth of 2 is raised to 4.
    const float pixelsPerLocalUnit =
        context.renderer.PixelsPerUnit() * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const float width =
        pixelsPerLocalUnit > 0 ? std::max(lineWidth, 1.0f / pixelsPerLocalUnit) : lineWidth;
    const float half = width / 2;
    // The small tolerance keeps the line on the far edge despite rounding: a width of 300 with
    // cells of 100 gets four lines.
    for (float x = 0; x <= size.x + 1e-3f; x += cellSize.x)
        line({ll.x + x - half, ll.y}, {width, size.y});
    for (float y = 0; y <= size.y + 1e-3f; y += cellSize.y)
        line({ll.x, ll.y + y - half}, {size.x, width});
}

} // namespace engine
