#include "engine/platform/Window.h"

#include "engine/assets/Fonts.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

Window::Window(bool isHeadless, int width, int height, const std::string& title)
    : headless(isHeadless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("SDL not started: ") + SDL_GetError());
        return;
    }
    TTF_Init();
    if (!headless) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Warning(std::string("window not opened: ") + SDL_GetError());
            return;
        }
    }
    renderer = std::make_unique<Renderer>(window, width, height);
    if (!headless) SDL_StartTextInput();
}

Window::~Window() {
    Fonts::CloseAll(); // fonts die with the text library
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

bool Window::Ok() const {
    return renderer && renderer->Ok();
}

bool Window::PumpEvents(bool& pausedChanged, bool& paused) {
    pausedChanged = false;
    SDL_Event e;
    bool open = true;
    // Window coordinates may differ from renderer pixels on high-density screens.
    auto toPixels = [this](int x, int y) {
        int ww = 1, wh = 1;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        return Vector2{x * static_cast<float>(renderer->PixelWidth()) / ww,
                       y * static_cast<float>(renderer->PixelHeight()) / wh};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            const int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 0;
            Input::QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? Input::RawKind::Down
                                                              : Input::RawKind::Up,
                                toPixels(e.button.x, e.button.y), button);
            break;
        }
        case SDL_MOUSEMOTION:
            Input::QueuePointer(Input::RawKind::Move, toPixels(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                Input::QueueEscape();
            if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueText("\b");
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                Input::QueueText("\n");
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueWheel(toPixels(x, y), e.wheel.preciseY * flip);
            break;
        }
        case SDL_TEXTINPUT:
            Input::QueueText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                renderer->Resize(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                pausedChanged = true;
                paused = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            pausedChanged = true;
            paused = e.type == SDL_APP_WILLENTERBACKGROUND;
            break;
        default:
            break;
        }
    }
    return open;
}

} // namespace engine
