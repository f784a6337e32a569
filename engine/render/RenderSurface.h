#pragma once

#include "engine/render/Picture.h"

#include <memory>

namespace engine {

class GameObject;
class Renderer;
class Texture;

// An off-screen picture that a subtree of objects is drawn into (previews of a board): the
// object's layout rectangle fills the surface, its centre in the middle.
class RenderSurface {
public:
    RenderSurface(Renderer& renderer, int pixelWidth, int pixelHeight);
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    bool Ok() const { return texture != nullptr; }
    // Clears the surface to transparent and draws the object with its subtree into it.
    void Render(GameObject& object);
    // Drawing pictures straight into the surface, in its pixels (x from the left, y from the
    // top): Begin clears it to transparent and directs drawing into it, End directs it back.
    void Begin();
    void DrawPicture(const Picture& picture, float left, float top, float width, float height,
                     Color tint);
    void End();
    // What the surface holds, bottom row first (null when it cannot be read).
    std::shared_ptr<Picture> ReadPicture() const;
    const Texture* GetTexture() const { return texture.get(); }

private:
    Renderer& renderer;
    int width;
    int height;
    std::unique_ptr<Texture> texture;
};

} // namespace engine
