#include "engine/ui/Image.h"

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The last copy with the key it was made for. Holding the source keeps that picture alive while it
// is compared, and a null texture is remembered too, so a copy that failed is not tried again on
// each draw.
struct Image::ScaledCopy {
    std::shared_ptr<Picture> source;
    PictureRegion region;
    std::shared_ptr<const Texture> texture;
};

Image::Image() = default;
Image::Image(const Image& o)
    : Cloneable<Image, Graphic>(o), sprite(o.sprite), sourceRect(o.sourceRect),
      type(o.type), border{o.border[0], o.border[1], o.border[2], o.border[3]},
      borderUnitsPerPixel(o.borderUnitsPerPixel), fillAmount(o.fillAmount), aspect(o.aspect),
      turns(o.turns) {}
Image::~Image() = default;

void Image::ForgetCopies() {
    scaledCopy.reset();
}

bool Image::DrawScaledCopy(const DrawContext& context, Vector2 ll, Vector2 size, float u0, float v0,
                           float u1, float v1, Color tint) {
    const Affine& m = context.toRoot;
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) return false; // turned: no plain copy
    const float k = context.renderer.PixelsPerUnit();
    const int w = static_cast<int>(std::lround(std::fabs(size.x * m.a) * k));
    const int h = static_cast<int>(std::lround(std::fabs(size.y * m.d) * k));
    const float sourceW = (u1 - u0) * sprite->Width(), sourceH = (v1 - v0) * sprite->Height();
    // Only large pictures (backgrounds) are worth a copy of their own.
    constexpr float kLargeArea = 256.0f * 256.0f;
    if (w <= 0 || h <= 0 || sourceW * sourceH < kLargeArea) return false;
    if (std::fabs(sourceW - w) < 0.02f * w && std::fabs(sourceH - h) < 0.02f * h) return false;
    const PictureRegion region{u0, v0, u1, v1, w, h};
    auto& c = scaledCopy;
    if (!c || c->source != sprite || c->region != region) {
        c.reset(); // the copy before goes first: two screens' worth of pixels are never held
        c = std::make_unique<ScaledCopy>(
            ScaledCopy{sprite, region, sprite->ScaledCopy(context.renderer, region)});
    }
    if (!c->texture) return false;
    const Vector2 local[4] = {
        ll, {ll.x + size.x, ll.y}, {ll.x + size.x, ll.y + size.y}, {ll.x, ll.y + size.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = m.Apply(local[i]);
    context.renderer.DrawQuad(c->texture.get(), corners, 0, 0, 1, 1, tint);
    return true;
}

void Image::SetSliced(float left, float bottom, float right, float top, float unitsPerPixel) {
    type = Type::Sliced;
    border[0] = left;
    border[1] = bottom;
    border[2] = right;
    border[3] = top;
    borderUnitsPerPixel = unitsPerPixel;
}

void Image::DrawPart(const DrawContext& context, Vector2 ll, Vector2 size, float u0, float v0,
                     float u1, float v1, Color tint) {
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 local[4] = {
        ll, {ll.x + size.x, ll.y}, {ll.x + size.x, ll.y + size.y}, {ll.x, ll.y + size.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = context.toRoot.Apply(local[i]);
    const Texture* texture = nullptr;
    if (sprite) {
        // In the pixels of what is drawn into: the screen or an off-screen surface.
        const Renderer& r = context.renderer;
        const Vector2 origin = r.UnitsToPixels(corners[0]);
        const Vector2 across = r.UnitsToPixels(corners[1]) - origin;
        const Vector2 up = r.UnitsToPixels(corners[3]) - origin;
        const float drawnW = std::hypot(across.x, across.y);
        const float drawnH = std::hypot(up.x, up.y);
        const float reduction =
            std::min(std::fabs(u1 - u0) * sprite->Width() / std::max(drawnW, 1e-3f),
                     std::fabs(v1 - v0) * sprite->Height() / std::max(drawnH, 1e-3f));
        texture = sprite->GetTexture(reduction);
    }
    context.renderer.DrawQuad(texture, corners, u0, v0, u1, v1, tint, turns);
}

void Image::Draw(const DrawContext& context) {
    Vector2 ll, size;
    LocalRect(ll, size);
    const Color tint = color.WithAlpha(color.a * context.alpha);
    if (tint.a <= 0 || (sprite && !sprite->Arrived())) return;

    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float pw = sprite ? static_cast<float>(sprite->Width()) : 1;
    float ph = sprite ? static_cast<float>(sprite->Height()) : 1;
    if (sprite && sourceRect) {
        u0 = sourceRect->x / pw;
        v0 = sourceRect->y / ph;
        u1 = (sourceRect->x + sourceRect->w) / pw;
        v1 = (sourceRect->y + sourceRect->h) / ph;
        pw = static_cast<float>(sourceRect->w);
        ph = static_cast<float>(sourceRect->h);
    }
    if (aspect == Aspect::Fit && sprite && pw > 0 && ph > 0) {
        const float scale = std::min(size.x / pw, size.y / ph);
        const Vector2 fitted{pw * scale, ph * scale};
        ll = ll + (size - fitted) * 0.5f;
        size = fitted;
    }
    if (aspect == Aspect::Fill && sprite && pw > 0 && ph > 0 && size.x > 0 && size.y > 0) {
        // Crop the picture's overflow evenly on both sides.
        const float scale = std::max(size.x / pw, size.y / ph);
        const float keepU = size.x / (pw * scale), keepV = size.y / (ph * scale);
        const float du = (u1 - u0) * (1 - keepU) * 0.5f, dv = (v1 - v0) * (1 - keepV) * 0.5f;
        u0 += du;
        u1 -= du;
        v0 += dv;
        v1 -= dv;
    }

    // A picture drawn as a scaled copy of its own never needs a texture at its full size.
    if (type == Type::Simple && sprite && !turns &&
        DrawScaledCopy(context, ll, size, u0, v0, u1, v1, tint))
        return;
    if (sprite && !sprite->GetTexture()) return;
    switch (type) {
    case Type::Simple:
        DrawPart(context, ll, size, u0, v0, u1, v1, tint);
        return;
    case Type::FilledHorizontal: {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (border[0] + border[2] <= 0) {
            DrawPart(context, ll, {size.x * f, size.y}, u0, v0, u0 + (u1 - u0) * f, v1, tint);
            return;
        }
        if (f <= 0) return;
        // A sliced picture keeps both its ends: the filled part is a shorter copy of it.
        size.x = std::max(size.x * f, (border[0] + border[2]) * borderUnitsPerPixel);
        break;
    }
    case Type::Sliced:
        break;
    }
    // Nine parts: the corners keep their size, the edges and centre stretch.
    const float l = border[0] * borderUnitsPerPixel, b = border[1] * borderUnitsPerPixel;
    const float r = border[2] * borderUnitsPerPixel, t = border[3] * borderUnitsPerPixel;
    const float shrink =
        std::min({1.0f, size.x / std::max(l + r, 1e-3f), size.y / std::max(b + t, 1e-3f)});
    const float xs[4] = {ll.x, ll.x + l * shrink, ll.x + size.x - r * shrink, ll.x + size.x};
    const float ys[4] = {ll.y, ll.y + b * shrink, ll.y + size.y - t * shrink, ll.y + size.y};
    const float us[4] = {u0, u0 + border[0] / (sprite ? sprite->Width() : 1.0f),
                         u1 - border[2] / (sprite ? sprite->Width() : 1.0f), u1};
    // v runs from the top of the picture, y from the bottom.
    const float vs[4] = {v1, v1 - border[1] / (sprite ? sprite->Height() : 1.0f),
                         v0 + border[3] / (sprite ? sprite->Height() : 1.0f), v0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            DrawPart(context, {xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i],
                     vs[j + 1], us[i + 1], vs[j], tint);
}

} // namespace engine
