#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>

namespace engine {

class Picture;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0; // in picture pixels, y from the top
};

// Draws a picture (whole or a rectangle of it), tinted, over its layout rectangle. Without a
// picture it fills the rectangle with its colour.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, FilledHorizontal, Tiled };

    std::shared_ptr<Picture> sprite;
    std::optional<PixelRect> sourceRect;
    Type type = Type::Simple;
    // Sliced: borders in picture pixels (left, bottom, right, top) and their size in units per pixel.
    float border[4] = {0, 0, 0, 0};
    float borderUnitsPerPixel = 0.5f;
    float fillAmount = 1.0f;     // FilledHorizontal: share shown from the left
    Vector2 tileSize{100, 100};  // Tiled: the picture repeats at this size from the lower left
    enum class Aspect { Stretch, Fit, Fill };
    Aspect aspect = Aspect::Stretch; // Fit: inside the rectangle; Fill: cover it, cropping

    void Draw(const DrawContext& context) override;
    void SetSliced(float left, float bottom, float right, float top, float unitsPerPixel = 0.5f);

private:
    void DrawPart(const DrawContext& context, Vector2 lowerLeft, Vector2 size, float u0, float v0,
                  float u1, float v1, Color tint);
};

} // namespace engine
