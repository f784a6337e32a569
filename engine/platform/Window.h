#pragma once

#include "engine/core/Math.h"
#include "engine/input/TouchGestures.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Picture;
class Renderer;

// The program's window, or with headless no window at all and a software surface of the same
// size; turns SDL's events into queued input.
class Window {
public:
    // The fingers on the screen, which the platform's touch events and a script's pinches feed.
    TouchGestures& Touch() { return touch; }
    // With fitDisplay, width x height gives only the shape: the window opens at the largest
    // size of that shape that fits the display's usable area, wholly on it.
    Window(bool headless, int width, int height, const std::string& title, bool fitDisplay = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Ok() const;
    Renderer& GetRenderer() { return *renderer; }
    bool Headless() const { return headless; }
    // Size in the display's points (window pixels on a high-density display are finer).
    Vector2 PointSize() const;

    // Queues input and reports pause/resume; false when the user closed the window.
    bool PumpEvents(bool& pausedChanged, bool& paused);

    void SetFullscreen(bool fullscreen);
    // The picture the system shows for the window (title bar, task bar); none headless.
    void SetIcon(const Picture& picture);
    bool Fullscreen() const;

    // Where a point of the window (SDL's event coordinates) lies in drawable pixels.
    static Vector2 PointToPixels(Vector2 point, Vector2 pointSize, Vector2 pixelSize);
    // The largest size of the shape inside the room, in whole points.
    static Vector2 FitShape(Vector2 shape, Vector2 room);

private:
    static SDL_Rect PlaceOnDisplay(int shapeWidth, int shapeHeight, const SDL_Rect& borders);
    void FitFrame(int shapeWidth, int shapeHeight);
    // The window's size as the display shows it, where the platform says; else nothing.
    std::optional<Vector2> DisplayedSize() const;
    // Lays the screen out for the size the window has now.
    void FollowSize();
    void Handle(const SDL_Event& e, bool& open, bool& pausedChanged, bool& paused);
    void HandleKey(const SDL_Event& e);
    void HandleFinger(const SDL_Event& e);
    Vector2 ToPixels(int x, int y) const;
    Vector2 FingerPixels(float x, float y) const;

    bool headless;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    TouchGestures touch;
    int windowedWidth = 0, windowedHeight = 0; // the size to go back to from full screen
};

} // namespace engine
