#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>

namespace engine {

class Picture;

// Draws a picture (whole or a rectangle of it), tinted, over its layout rectangle. Without a
// picture it fills the rectangle with its colour.
class Image : public Cloneable<Image, Graphic> {
public:
    Image();
    Image(const Image& other);
    Image& operator=(const Image&) = delete;
    ~Image() override;

    enum class Type { Simple, Sliced, FilledHorizontal };

    std::shared_ptr<Picture> sprite;
    std::optional<PixelRect> sourceRect; // in picture pixels
    Type type = Type::Simple;
    // Sliced: borders in picture pixels (left, bottom, right, top) and their size in units per
    // pixel.
    float border[4] = {0, 0, 0, 0};
    float borderUnitsPerPixel = 0.5f;
    float fillAmount = 1.0f; // FilledHorizontal: share shown from the left
    enum class Aspect { Stretch, Fit, Fill };
    Aspect aspect = Aspect::Stretch; // Fit: inside the rectangle; Fill: cover it, cropping
    // Turned by its object (a turning light): drawn from the picture itself at every turn, never
    // from a copy scaled upright, which would smooth it otherwise once a turn and hold it twice.
    bool turns = false;

    void Draw(const DrawContext& context) override;
    // Lets go of what was made to draw the picture (a scaled copy): for an image whose picture
    // is taken away and that is not drawn again (the last splash picture).
    void ForgetCopies();
    void SetSliced(float left, float bottom, float right, float top, float unitsPerPixel = 0.5f);

private:
    struct ScaledCopy;
    // A large picture drawn at another size (a background) is drawn from a copy scaled once,
    // which looks smoother and costs a plain copy per frame.
    bool DrawScaledCopy(const DrawContext& context, Vector2 lowerLeft, Vector2 size, float u0,
                        float v0, float u1, float v1, Color tint);
    std::unique_ptr<ScaledCopy> scaledCopy;
    void DrawPart(const DrawContext& context, Vector2 lowerLeft, Vector2 size, float u0, float v0,
                  float u1, float v1, Color tint);
};

} // namespace engine
