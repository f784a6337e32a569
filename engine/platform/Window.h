#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Renderer;

// The program's window, or with headless no window at all and a software surface of the same
// size; turns SDL's events into queued input.
class Window {
public:
    Window(bool headless, int width, int height, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Ok() const;
    Renderer& GetRenderer() { return *renderer; }
    bool Headless() const { return headless; }

    // Queues input and reports pause/resume; false when the user closed the window.
    bool PumpEvents(bool& pausedChanged, bool& paused);

private:
    bool headless;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
};

} // namespace engine
