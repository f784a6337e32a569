#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/CpuFill.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedBlend.h"
#include "engine/render/WindowDrawing.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace {
// The renderer that was last created successfully. Its destructor clears this, while destroying
// another renderer leaves it alone.
Renderer* current = nullptr;

// Clamps before scaling, so out-of-range channels cannot wrap around in 8 bits, and adds 0.5 to
// round: 0.5 becomes 128, 1.7 becomes 255.
SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
} // namespace

Renderer::Renderer(SDL_Window* w, int pw, int ph) : window(w), pixelWidth(pw), pixelHeight(ph) {
    // SDL reads this hint when a texture is created, so it is set before the renderer can make
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (window) {
        if (ChooseWindowDrawing() == WindowDrawing::Gpu)
            renderer = SDL_CreateRenderer(window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Reached when CPU drawing was chosen and also when the GPU renderer could not be created.
        if (!renderer) {
            // The window's own pixels, not a GL texture standing in for them.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            windowPixels = renderer != nullptr;
        }
        // The output can have more pixels than the window has in its own coordinates (high-DPI
        // screens), so the size passed in is replaced by the real one.
        if (renderer) SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        Log::Warning(std::string("renderer not created: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    current = this;
    Scene::SetScreenSize(ScreenSizeUnits());
}

Renderer::~Renderer() {
    // Textures go before the renderer that owns them, and the renderer before the surface it draws
    // on.
    if (current == this) current = nullptr;
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

Renderer* Renderer::Current() {
    return current;
}

void Renderer::Resize(int pw, int ph) {
    if (surface || pw <= 0 || ph <= 0) return; // headless keeps its size
    pixelWidth = pw;
    pixelHeight = ph;
    invalidated = true;
    cycle.Forget();
    Scene::SetScreenSize(ScreenSizeUnits());
}

// The width alone sets the scale, so a screen 2732 pixels wide has 2 pixels per unit whatever its
// height.
float Renderer::PixelsPerUnit() const {
    return static_cast<float>(pixelWidth) / Scene::kReferenceWidth;
}

Vector2 Renderer::ScreenSizeUnits() const {
    return {Scene::kReferenceWidth, static_cast<float>(pixelHeight) / PixelsPerUnit()};
}

// The negative k turns y up into SDL's y down, and the offsets put the origin at the centre. On a
// 1366 x 768 screen k is 1, and unit (0, 100) lands on pixel (683, 284).
Affine Renderer::ViewTransform() const {
    if (targetSet) return targetView;
    const float k = PixelsPerUnit();
    return {k, 0, 0, -k, pixelWidth * 0.5f, pixelHeight * 0.5f};
}

Vector2 Renderer::PixelsToUnits(Vector2 pixels) const {
    return ViewTransform().Inverse().Apply(pixels);
}
Vector2 Renderer::UnitsToPixels(Vector2 units) const {
    return ViewTransform().Apply(units);
}

void Renderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void Renderer::BeginFrame(Color background) {
    recorded.Clear(background);
    recording = true;
}

bool Renderer::EndFrame(bool force) {
    recording = false;
    if (!renderer) return false;
    const PixelRect screen{0, 0, pixelWidth, pixelHeight};
    // A GPU's back buffer holds nothing useful after a present, so its frames are kept in a
    // canvas, unless the window keeps them itself; there, as in a window's own pixels or on a
    // headless surface, only the changed part is drawn again.
    const bool viaCanvas = window && !windowPixels && !windowKeepsFrames;
    const bool kept = !viaCanvas || KeepCanvas();
    const PixelRect changed =
        force || invalidated || !kept ? screen : ChangedArea(onScreen, recorded, screen);
    if (changed.Empty()) return false;
    // A frame that came before in a turn of the light is put back from the pixels it changed.
    const ScreenPixels cpu = CpuScreen();
    const bool screenHeld = !force && !invalidated && cpu.pixels;
    PixelRect drawn = changed;
    if (screenHeld && cycle.Show(recorded, cpu, drawn)) {
        ++framesRepeated;
    } else {
        if (screenHeld)
            cycle.Drawing(onScreen, recorded, changed, cpu);
        else
            cycle.Forget();
        if (viaCanvas && kept) SDL_SetRenderTarget(renderer, canvas);
        DrawPart(recorded, changed);
        if (cpu.pixels) {
            SDL_RenderFlush(renderer);
            cycle.Drawn(cpu);
        }
    }
    if (windowPixels) {
        // Only the changed pixels go to the screen.
        SDL_RenderFlush(renderer);
        const SDL_Rect rect{drawn.x, drawn.y, drawn.w, drawn.h};
        SDL_UpdateWindowSurfaceRects(window, &rect, 1);
    } else if (window) {
        if (viaCanvas && kept) {
            SDL_SetRenderTarget(renderer, nullptr);
            const SDL_Rect whole{0, 0, pixelWidth, pixelHeight};
            SDL_RenderCopy(renderer, canvas, nullptr, &whole);
        }
        SDL_RenderPresent(renderer);
    }
    turnedOnePicture = !force && !invalidated && TurnsOnePicture(onScreen, recorded);
    std::swap(recorded, onScreen);
    invalidated = false;
    ++framesDrawn;
    return true;
}

SDL_Surface* Renderer::CpuTarget() const {
    if (targetSet) return nullptr;
    return surface ? surface : windowPixels ? SDL_GetWindowSurface(window) : nullptr;
}

ScreenPixels Renderer::CpuScreen() const {
    SDL_Surface* target = surface ? surface : windowPixels ? SDL_GetWindowSurface(window) : nullptr;
    if (!target || target->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target)) return {};
    return {static_cast<uint8_t*>(target->pixels), target->w, target->h, target->pitch};
}

// Reuses the canvas while its size still matches the screen, and otherwise replaces it. After a
// failure `canvas` is null, so the next frame tries again.
bool Renderer::KeepCanvas() {
    int w = 0, h = 0;
    if (canvas && SDL_QueryTexture(canvas, nullptr, nullptr, &w, &h) == 0 && w == pixelWidth &&
        h == pixelHeight)
        return true;
    if (canvas) SDL_DestroyTexture(canvas);
    canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               pixelWidth, pixelHeight);
    if (!canvas) {
        Log::Warning(std::string("no canvas, every frame is drawn whole: ") + SDL_GetError());
        return false;
    }
    // Copied pixel for pixel: no blending, no smoothing, which a software GL does fastest.
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);
    invalidated = true; // a new canvas holds no frame yet
    return true;
}

void Renderer::DrawPart(const DrawList& list, const PixelRect& area) {
    DrawCommand limit;
    limit.kind = DrawCommand::Kind::PushClip;
    limit.clip = area;
    clips.assign(1, limit);
    clipFloor = 1; // the frame's own limit stays to its end
    ApplyClip();
    // What an opaque cover hides there (a splash picture, a background) is not drawn.
    const size_t first = FirstSeen(list, area);
    // Beneath a fading cover nothing may change from one frame to the next.
    const size_t cover =
        CpuScreen().pixels ? LastTranslucentCover(list, area) : list.commands.size();
    const bool covered = cover < list.commands.size() && cover > first;
    size_t from = first;
    if (covered && PutBackBeneath(list, first, cover, area)) {
        from = cover;
    } else if (first == 0) {
        const SDL_Color c = ToSdl(list.background);
        const SDL_Rect rect{area.x, area.y, area.w, area.h};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    if (!covered) std::exchange(beneath, {});
    for (size_t i = from; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (covered && i == cover && from != cover) KeepBeneath(list, first, cover, area);
        if (command.kind != DrawCommand::Kind::Quad || !command.Bounds().Intersect(area).Empty())
            Execute(command);
    }
    clips.clear();
    clipFloor = 0;
    ApplyClip();
}

void Renderer::KeepBeneath(const DrawList& list, size_t first, size_t cover,
                           const PixelRect& area) {
    SDL_RenderFlush(renderer);
    const ScreenPixels screen = CpuScreen();
    beneath.background = list.background;
    beneath.commands.assign(list.commands.begin() + static_cast<long>(first),
                            list.commands.begin() + static_cast<long>(cover));
    beneath.area = area;
    beneath.pixels.resize(static_cast<size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y)
        std::memcpy(beneath.pixels.data() + static_cast<size_t>(y) * area.w,
                    screen.pixels + static_cast<size_t>(area.y + y) * screen.pitch +
                        static_cast<size_t>(area.x) * 4,
                    static_cast<size_t>(area.w) * 4);
}

bool Renderer::PutBackBeneath(const DrawList& list, size_t first, size_t cover,
                              const PixelRect& area) {
    if (beneath.pixels.empty() || !(beneath.area == area) ||
        beneath.background != list.background || beneath.commands.size() != cover - first ||
        !std::equal(beneath.commands.begin(), beneath.commands.end(),
                    list.commands.begin() + static_cast<long>(first)))
        return false;
    SDL_RenderFlush(renderer);
    const ScreenPixels screen = CpuScreen();
    for (int y = 0; y < area.h; ++y)
        std::memcpy(screen.pixels + static_cast<size_t>(area.y + y) * screen.pitch +
                        static_cast<size_t>(area.x) * 4,
                    beneath.pixels.data() + static_cast<size_t>(y) * area.w,
                    static_cast<size_t>(area.w) * 4);
    return true;
}

void Renderer::Execute(const DrawCommand& command) {
    switch (command.kind) {
    case DrawCommand::Kind::Quad:
        ExecuteQuad(command.texture, command.corners, command.u0, command.v0, command.u1,
                    command.v1, command.tint, command.turns);
        break;
    case DrawCommand::Kind::PushClip: {
        DrawCommand limit = command;
        if (!clips.empty()) limit.clip = limit.clip.Intersect(clips.back().clip);
        clips.push_back(limit);
        ApplyClip();
        break;
    }
    case DrawCommand::Kind::PopClip:
        if (clips.size() > clipFloor) clips.pop_back();
        ApplyClip();
        break;
    }
}

void Renderer::ApplyClip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const PixelRect& c = clips.back().clip;
    const SDL_Rect rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer, &rect);
}

void Renderer::PushClip(int x, int y, int width, int height) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::PushClip;
    command.clip = {x, y, width, height};
    if (Recording())
        recorded.commands.push_back(command);
    else
        Execute(command);
}

void Renderer::PopClip() {
    DrawCommand command;
    command.kind = DrawCommand::Kind::PopClip;
    if (Recording())
        recorded.commands.push_back(command);
    else
        Execute(command);
}

void Renderer::DrawQuad(const Texture* texture, const Vector2 corners[4], float u0, float v0,
                        float u1, float v1, Color tint, bool turns) {
    if (!renderer || ToSdl(tint).a == 0) return; // blends to nothing
    const Affine view = ViewTransform();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = view.Apply(corners[i]);
    if (!Recording()) {
        ExecuteQuad(texture, p, u0, v0, u1, v1, tint, turns);
        return;
    }
    DrawCommand command;
    command.texture = texture;
    command.textureStamp = texture ? texture->Stamp() : 0;
    std::copy(p, p + 4, command.corners);
    command.u0 = u0;
    command.v0 = v0;
    command.u1 = u1;
    command.v1 = v1;
    command.tint = tint;
    command.turns = turns;
    recorded.commands.push_back(command);
}

// Corners in pixels of the current target.
void Renderer::ExecuteQuad(const Texture* texture, const Vector2 p[4], float u0, float v0, float u1,
                           float v1, Color tint, bool turns) {
    const SDL_Color c = ToSdl(tint);
    const Vector2 across = p[1] - p[0], up = p[3] - p[0];
    const float width = std::sqrt(across.x * across.x + across.y * across.y);
    const float height = std::sqrt(up.x * up.x + up.y * up.y);
    if (width <= 0 || height <= 0) return;
    const bool rectangular = std::fabs(across.x * up.x + across.y * up.y) <= 1e-3f * width * height;
    if (rectangular) {
        // Rectangles go through the blitters, which are exact in every backend.
        const float angle = std::atan2(across.y, across.x) * 180.0f / 3.14159265f;
        const bool flipped = across.x * up.y - across.y * up.x > 0; // "up" points down the screen
        const Vector2 centre = (p[0] + p[2]) * 0.5f;
        SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
        const float quarterTurns = angle / 90.0f;
        const bool quarterTurned = std::fabs(quarterTurns - std::round(quarterTurns)) < 1e-4f;
        if (quarterTurned) {
            // Upright or quarter-turned: snap the edges to whole pixels, so that neighbouring
            // parts (the nine of a sliced image) meet without seams.
            float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
            for (int i = 0; i < 4; ++i) {
                const Vector2& q = p[i];
                minX = std::min(minX, q.x);
                maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y);
                maxY = std::max(maxY, q.y);
            }
            minX = std::round(minX);
            maxX = std::round(maxX);
            minY = std::round(minY);
            maxY = std::round(maxY);
            const bool sideways = static_cast<long>(std::lround(quarterTurns)) % 2 != 0;
            const float boxW = maxX - minX, boxH = maxY - minY;
            const float w = sideways ? boxH : boxW, h = sideways ? boxW : boxH;
            dst = {(minX + maxX - w) * 0.5f, (minY + maxY - h) * 0.5f, w, h};
            if (w <= 0 || h <= 0) return;
        }
        if (!texture) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            if (std::fabs(angle) < 1e-3f || std::fabs(std::fabs(angle) - 180) < 1e-3f) {
                if (c.a == 255 || !FillBlendedOnCpu(dst, c)) SDL_RenderFillRectF(renderer, &dst);
                return;
            }
        } else {
            const float tw = static_cast<float>(texture->Width()),
                        th = static_cast<float>(texture->Height());
            const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)),
                               static_cast<int>(std::lround(v0 * th)),
                               static_cast<int>(std::lround((u1 - u0) * tw)),
                               static_cast<int>(std::lround((v1 - v0) * th))};
            if (src.w <= 0 || src.h <= 0) return;
            // Upright, SDL would blend a picture drawn larger through a scaled copy of it made
            // for each drawing (6.8 MB for the menus' light) and smooth it otherwise.
            if ((!quarterTurned || turns) && BlendTurnedOnCpu(*texture, p, u0, v0, u1, v1, c))
                return;
            if (std::fabs(angle) < 1e-3f && !flipped && src.w == dst.w && src.h == dst.h &&
                texture->Opaque() && c.a == 255 && (c.r & c.g & c.b) != 255 &&
                CopyTintedOnCpu(*texture, src, dst, c))
                return;
            SDL_SetTextureColorMod(texture->Handle(), c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture->Handle(), c.a);
            SDL_SetTextureBlendMode(texture->Handle(), texture->Opaque() && c.a == 255
                                                           ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(renderer, texture->Handle(), &src, &dst, angle, nullptr,
                              flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            return;
        }
    }
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v1, v1, v0, v0};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{p[i].x, p[i].y}, c, {us[i], vs[i]}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture ? texture->Handle() : nullptr, vertices, 4, indices, 6);
}

// SDL fills a rectangle by blending a pixel at a time through a call.
bool Renderer::FillBlendedOnCpu(const SDL_FRect& dst, SDL_Color tint) {
    SDL_Surface* target = CpuTarget();
    if (!target) return false;
    SDL_RenderFlush(renderer); // what was asked for before lies under this
    // As SDL takes a rectangle's edges: cut to whole pixels.
    PixelRect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                   static_cast<int>(dst.h)};
    if (!clips.empty()) rect = rect.Intersect(clips.back().clip);
    const uint8_t rgba[4] = {tint.r, tint.g, tint.b, tint.a};
    FillBlended(target, rect, rgba);
    return true;
}

// SDL tints a copy channel by channel through calls; a fading splash picture covers the screen.
Renderer::CpuCopy Renderer::BeginCpuCopy(const Texture& texture) {
    SDL_Surface* target = CpuTarget();
    Uint32 format = 0;
    int access = 0;
    if (!target || SDL_QueryTexture(texture.Handle(), &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_RGBA32)
        return {};
    // The software renderer's lock hands out the texture's own pixels.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.Handle(), nullptr, &pixels, &pitch) != 0) return {};
    SDL_RenderFlush(renderer); // what was asked for before lies under this
    PixelRect clip{0, 0, target->w, target->h};
    if (!clips.empty()) clip = clip.Intersect(clips.back().clip);
    return {target, static_cast<const uint8_t*>(pixels), pitch, clip};
}

bool Renderer::CopyTintedOnCpu(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                               SDL_Color tint) {
    const CpuCopy copy = BeginCpuCopy(texture);
    if (!copy.target) return false;
    const uint8_t* from =
        copy.pixels + static_cast<size_t>(src.y) * copy.pitch + static_cast<size_t>(src.x) * 4;
    const uint8_t rgb[3] = {tint.r, tint.g, tint.b};
    CopyTinted(copy.target, copy.clip, {from, src.w, src.h, copy.pitch}, static_cast<int>(dst.x),
               static_cast<int>(dst.y), rgb);
    SDL_UnlockTexture(texture.Handle());
    return true;
}

bool Renderer::BlendTurnedOnCpu(const Texture& texture, const Vector2 p[4], float u0, float v0,
                                float u1, float v1, SDL_Color tint) {
    const CpuCopy copy = BeginCpuCopy(texture);
    if (!copy.target) return false;
    const uint8_t rgba[4] = {tint.r, tint.g, tint.b, tint.a};
    BlendTurned(copy.target, copy.clip,
                {copy.pixels, texture.Width(), texture.Height(), copy.pitch}, p, u0, v0, u1, v1,
                rgba);
    SDL_UnlockTexture(texture.Handle());
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    if (!renderer) return false;
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // With a canvas, the last frame is read from there, since the back buffer cannot be relied on
    // after a present.
    if (canvas) SDL_SetRenderTarget(renderer, canvas);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0;
    if (canvas) SDL_SetRenderTarget(renderer, nullptr);
    if (ok) {
        // What the screen shows is opaque; keep the file so.
        auto* pixels = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                pixels[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    SDL_FreeSurface(shot);
    if (!ok) Log::Warning("screenshot not written: " + path);
    return ok;
}

void Renderer::SetTarget(Texture* target, const Affine& unitsToPixels) {
    // Targets do not nest: a second call replaces the first, and ResetTarget goes back to the
    // screen. Drawing done here during a recorded frame runs before that frame's own quads.
    SDL_SetRenderTarget(renderer, target ? target->Handle() : nullptr);
    targetSet = target != nullptr;
    targetView = unitsToPixels;
}

void Renderer::ResetTarget() {
    SDL_SetRenderTarget(renderer, nullptr);
    targetSet = false;
}

} // namespace engine
