/*
 * Draws an object tree or single pictures into an off-screen texture and copies the result back
 * into a Picture. Render does its whole job in one call, while DrawPicture belongs between Begin
 * and End, which point the shared renderer at the texture and back at the screen. When the texture
 * could not be made, drawing calls do nothing and ReadPicture returns null.
 */
#include "engine/render/RenderSurface.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

RenderSurface::RenderSurface(Renderer& r, int w, int h) : renderer(r), width(w), height(h) {
    SDL_Texture* target = r.Ok() ? SDL_CreateTexture(r.Handle(), SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_TARGET, w, h)
                                 : nullptr;
    if (!target) return;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    texture = std::make_unique<Texture>(target, w, h);
}

RenderSurface::~RenderSurface() = default;

void RenderSurface::Render(GameObject& object) {
    if (!texture) return;
    // The object's own space, scaled so its rectangle fills the surface, y up.
    const Vector2 size = object.Size();
    // The smaller ratio keeps the whole rectangle visible and undistorted: a 200 x 100 object on a
    // 100 x 100 surface gets min(0.5, 1) = 0.5. A side of zero counts as ratio 1, which avoids
    // dividing by it.
    const float k =
        std::min(size.x > 0 ? width / size.x : 1.0f, size.y > 0 ? height / size.y : 1.0f);
    const Affine view{k, 0, 0, -k, width * 0.5f, height * 0.5f};
    renderer.SetTarget(texture.get(), view);
    renderer.Clear(Color::Clear());
    Canvas::Draw(object, renderer, object.LocalTransform().Inverse(), 1.0f);
    renderer.ResetTarget();
    texture->MarkChanged();
}

void RenderSurface::Begin() {
    if (!texture) return;
    renderer.SetTarget(texture.get(), {});
    renderer.Clear(Color::Clear());
}

void RenderSurface::DrawPicture(const Picture& picture, float left, float top, float w, float h,
                                Color tint) {
    if (!texture) return;
    // Counter-clockwise from the lower left, in pixels with y down.
    const Vector2 corners[4] = {{left, top + h}, {left + w, top + h}, {left + w, top}, {left, top}};
    renderer.DrawQuad(picture.GetTexture(), corners, 0, 0, 1, 1, tint);
}

void RenderSurface::End() {
    if (texture) renderer.ResetTarget();
}

std::shared_ptr<Picture> RenderSurface::ReadPicture() const {
    if (!texture) return nullptr;
    std::vector<uint8_t> topFirst(static_cast<size_t>(width) * height * 4);
    // Reading borrows the renderer's target and then resets it to the screen, so a call between
    // Begin and End also ends the redirection.
    renderer.SetTarget(texture.get(), {});
    const bool read = SDL_RenderReadPixels(renderer.Handle(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                           topFirst.data(), width * 4) == 0;
    renderer.ResetTarget();
    if (!read) return nullptr;
    std::vector<uint8_t> bottomFirst(topFirst.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // SDL delivers the top row first and Picture wants the bottom row first: of 3 rows, row 0
    // lands at index 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(topFirst.begin() + static_cast<long>(y * row), row,
                    bottomFirst.begin() + static_cast<long>((height - 1 - y) * row));
    return std::make_shared<Picture>(width, height, std::move(bottomFirst));
}

} // namespace engine
