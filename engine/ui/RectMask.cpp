#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

bool RectMask::ContainsLocal(Vector2 p) const {
    return gameObject->RectContainsLocal(p);
}

bool RectMask::Begin(Renderer& renderer, const Affine& toUnits) {
    Vector2 ll, size;
    gameObject->LocalRect(ll, size);
    const Vector2 a = renderer.UnitsToPixels(toUnits.Apply(ll));
    const Vector2 b = renderer.UnitsToPixels(toUnits.Apply(ll + size));
    SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))),
                  static_cast<int>(std::floor(std::min(a.y, b.y))),
                  static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                  static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
    hadClip = SDL_RenderIsClipEnabled(renderer.Handle());
    if (hadClip) {
        SDL_Rect old;
        SDL_RenderGetClipRect(renderer.Handle(), &old);
        previous[0] = old.x;
        previous[1] = old.y;
        previous[2] = old.w;
        previous[3] = old.h;
        SDL_IntersectRect(&old, &clip, &clip);
    }
    SDL_RenderSetClipRect(renderer.Handle(), &clip);
    return true;
}

void RectMask::End(Renderer& renderer) {
    if (hadClip) {
        const SDL_Rect old{previous[0], previous[1], previous[2], previous[3]};
        SDL_RenderSetClipRect(renderer.Handle(), &old);
    } else {
        SDL_RenderSetClipRect(renderer.Handle(), nullptr);
    }
}

} // namespace engine
