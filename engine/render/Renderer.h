#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCycle.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {

class Texture;

// Draws in reference units (y up, origin at the screen centre) onto a window or, headless,
// onto a software surface; only this class converts to SDL's pixels.
//
// A window is drawn by the GPU or, without one, by the CPU in the window's own pixels
// (WindowDrawing). A frame on the screen is recorded first (BeginFrame ... EndFrame) and drawn only
// when it differs from the frame on screen, and then only where it differs: an unchanged screen
// costs no drawing and no present, a changed second on a clock costs the clock's pixels. Drawing
// into an off-screen target happens at once.
class Renderer {
public:
    // Window mode when `window` is given, else headless into a surface of the given size.
    Renderer(SDL_Window* window, int pixelWidth, int pixelHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();
    bool Ok() const { return renderer != nullptr; }
    // Drawn by the CPU: headless, or a window without a graphics device.
    bool DrawsOnCpu() const { return renderer && (surface || windowPixels); }
    bool DrawsWindowOnCpu() const { return renderer && windowPixels; }
    SDL_Renderer* Handle() const { return renderer; }

    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    // The window has this many pixels now: the screen is laid out for them.
    void Resize(int pixelWidth, int pixelHeight);
    // Pixels per reference unit: the screen is 1366 units across.
    float PixelsPerUnit() const;
    Vector2 ScreenSizeUnits() const;
    Vector2 PixelsToUnits(Vector2 pixels) const;
    Vector2 UnitsToPixels(Vector2 units) const;

    // Starts recording a frame for the screen, on a background of one colour.
    void BeginFrame(Color background);
    // Draws and presents the recorded frame when it differs from the one on screen, or always
    // with `force`; true when it drew.
    bool EndFrame(bool force);
    // The screen's pixels are lost (resized, uncovered): the next frame is drawn whatever it is.
    void Invalidate() { invalidated = true; }
    // The window keeps what was drawn into it from one present to the next (a browser canvas
    // made to preserve its drawing): frames go straight into it, the changed part only, with
    // no copy kept beside it.
    void WindowKeepsFrames() { windowKeepsFrames = true; }
    long FramesDrawn() const { return framesDrawn; }
    // Of those, the frames of a turning light put back from what they changed (FrameCycle).
    long FramesRepeated() const { return framesRepeated; }
    // The last frame drawn differed from the one before only in one picture turned about its
    // centre.
    bool LastFrameTurnedOnePicture() const { return turnedOnePicture; }

    // Clears the off-screen target.
    void Clear(Color color);
    // Draws a textured quad (texture null: flat colour). Corners in root units, counter-clockwise
    // from the lower left; uv rectangle in texture fractions (u0, v0 top-left, u1, v1). A
    // picture that `turns` is drawn the same way at every angle, upright as well.
    void DrawQuad(const Texture* texture, const Vector2 corners[4], float u0, float v0, float u1,
                  float v1, Color tint, bool turns = false);
    // Limits drawing to a rectangle in pixels (within the limit before it) until PopClip.
    void PushClip(int x, int y, int width, int height);
    void PopClip();
    bool SaveScreenshot(const std::string& path) const;

    // Redirect drawing into an off-screen target with its own unit-to-pixel mapping.
    void SetTarget(Texture* target, const Affine& unitsToPixels);
    void ResetTarget();

private:
    Affine ViewTransform() const;
    bool Recording() const { return recording && !targetSet; }
    // Keeps a canvas of the screen's size for a window; false when none can be made.
    bool KeepCanvas();
    // Draws the part `area` of the list's frame into the current target.
    void DrawPart(const DrawList& list, const PixelRect& area);
    void Execute(const DrawCommand& command);
    void ExecuteQuad(const Texture* texture, const Vector2 pixels[4], float u0, float v0, float u1,
                     float v1, Color tint, bool turns);
    void ApplyClip();
    // The pixels of the screen where the CPU draws it; none on a GPU.
    ScreenPixels CpuScreen() const;
    // The surface the CPU draws into now; null on a GPU or into an off-screen target.
    SDL_Surface* CpuTarget() const;
    // A blended flat rectangle, and an opaque picture tinted at its own size, drawn by the CPU;
    // false where SDL must draw them.
    bool FillBlendedOnCpu(const SDL_FRect& dst, SDL_Color tint);
    bool CopyTintedOnCpu(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                         SDL_Color tint);
    // Where the CPU draws and the picture's own pixels can be read: the target, the picture's
    // pixels locked (unlock them when done) and the clip; a null target otherwise.
    struct CpuCopy {
        SDL_Surface* target = nullptr;
        const uint8_t* pixels = nullptr;
        int pitch = 0;
        PixelRect clip;
    };
    CpuCopy BeginCpuCopy(const Texture& texture);
    // A turned picture drawn by the CPU; false where SDL must draw it.
    bool BlendTurnedOnCpu(const Texture& texture, const Vector2 p[4], float u0, float v0, float u1,
                          float v1, SDL_Color tint);

    SDL_Window* window;
    bool windowPixels = false;      // a window drawn by the CPU in its own pixels
    bool windowKeepsFrames = false; // a GPU window whose pixels survive a present
    SDL_Surface* surface = nullptr; // headless
    SDL_Renderer* renderer = nullptr;
    int pixelWidth;
    int pixelHeight;
    bool targetSet = false;
    Affine targetView;

    bool recording = false;
    bool invalidated = true;
    long framesDrawn = 0;
    long framesRepeated = 0;
    bool turnedOnePicture = false;
    DrawList recorded;
    DrawList onScreen;
    FrameCycle cycle; // a light turning on a screen drawn by the CPU
    // Where the CPU draws: the pixels beneath a translucent cover over the part last drawn, with
    // what drew them, so that a cover that only fades draws itself alone.
    struct Beneath {
        Color background;
        std::vector<DrawCommand> commands;
        PixelRect area;
        std::vector<uint32_t> pixels;
    };
    Beneath beneath;
    void KeepBeneath(const DrawList& list, size_t first, size_t cover, const PixelRect& area);
    bool PutBackBeneath(const DrawList& list, size_t first, size_t cover, const PixelRect& area);
    SDL_Texture* canvas = nullptr;  // a window's frame, kept between presents
    std::vector<DrawCommand> clips; // the limits in force, innermost last
    size_t clipFloor = 0;           // limits that the frame's commands cannot lift
};

} // namespace engine
