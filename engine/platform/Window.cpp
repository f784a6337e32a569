#include "engine/platform/Window.h"

#include "engine/assets/Fonts.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {

Window::Window(bool isHeadless, int width, int height, const std::string& title, bool fitDisplay)
    : headless(isHeadless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Long compositions come whole (SDL_TEXTEDITING_EXT) instead of cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("SDL not started: ") + SDL_GetError());
        return;
    }
    TTF_Init();
    Platform::SetHeadless(headless);
    if (!headless) {
        SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
        if (fitDisplay) place = PlaceOnDisplay(width, height, {0, 0, 0, 0});
        window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Warning(std::string("window not opened: ") + SDL_GetError());
            return;
        }
        if (fitDisplay) FitFrame(width, height);
        SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    }
    renderer = std::make_unique<Renderer>(window, width, height);
    SDL_StopTextInput(); // on only while a field takes typing (Platform::StartTextInput)
    Platform::SetWindow(this);
}

// Tears down in reverse: Platform lets go of the window first, the renderer goes before the window
// it draws to, and SDL itself goes last. It also runs after a constructor that stopped early,
// hence the checks on the window and the text library.
Window::~Window() {
    Platform::SetWindow(nullptr);
    Fonts::CloseAll(); // fonts die with the text library
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

bool Window::Ok() const {
    return renderer && renderer->Ok();
}

Vector2 Window::FitShape(Vector2 shape, Vector2 room) {
    // A shape or room without area would give a division by zero or an empty size, so the shape
    // comes back unchanged.
    if (shape.x <= 0 || shape.y <= 0 || room.x <= 0 || room.y <= 0) return shape;
    // The tighter side decides: a 400 x 300 shape in a 1000 x 600 room could grow 2.5 times across
    // but only 2 times down, so it becomes 800 x 600.
    const float scale = std::min(room.x / shape.x, room.y / shape.y);
    return {std::floor(shape.x * scale), std::floor(shape.y * scale)};
}

SDL_Rect Window::PlaceOnDisplay(int shapeWidth, int shapeHeight, const SDL_Rect& borders) {
    SDL_Rect usable{0, 0, shapeWidth, shapeHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shapeWidth, shapeHeight};
    // borders: left, top, right, bottom of the frame the window manager adds.
    const Vector2 room{static_cast<float>(usable.w - borders.x - borders.w),
                       static_cast<float>(usable.h - borders.y - borders.h)};
    const Vector2 size =
        FitShape({static_cast<float>(shapeWidth), static_cast<float>(shapeHeight)}, room);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Half of the room left over goes on each side: 800 in a room of 1000 starts 100 in. The left
    // and top borders are added because the position is that of the window's contents, not of its
    // frame.
    return {usable.x + borders.x + (static_cast<int>(room.x) - w) / 2,
            usable.y + borders.y + (static_cast<int>(room.y) - h) / 2, w, h};
}

// The window manager's frame is known once the window is shown; it takes room too.
void Window::FitFrame(int shapeWidth, int shapeHeight) {
    int top = 0, left = 0, bottom = 0, right = 0;
    // Where the borders cannot be read, or are all zero, the place chosen at opening stands.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;
    const SDL_Rect place = PlaceOnDisplay(shapeWidth, shapeHeight, {left, top, right, bottom});
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

Vector2 Window::PointSize() const {
    if (!window)
        return {static_cast<float>(renderer->PixelWidth()),
                static_cast<float>(renderer->PixelHeight())};
    if (const auto onDisplay = DisplayedSize()) return *onDisplay;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// An X display counts points and pixels alike. SDL counts a window it asked to show full
// screen at the display's size at once, whether or not a window manager did so.
std::optional<Vector2> Window::DisplayedSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return std::nullopt;
    return Vector2{static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
#else
    return std::nullopt;
#endif
}

void Window::FollowSize() {
    if (!window) return;
    if (const std::optional<Vector2> shown = DisplayedSize()) {
        renderer->Resize(static_cast<int>(shown->x), static_cast<int>(shown->y));
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer->Handle(), &w, &h);
    renderer->Resize(w, h);
}

Vector2 Window::PointToPixels(Vector2 point, Vector2 pointSize, Vector2 pixelSize) {
    // A window without area gives nothing to divide by; the point is passed through as it is.
    if (pointSize.x <= 0 || pointSize.y <= 0) return point;
    // With 1280 x 720 points over 2560 x 1440 pixels, point (100, 50) lies at pixel (200, 100).
    return {point.x * pixelSize.x / pointSize.x, point.y * pixelSize.y / pointSize.y};
}

Vector2 Window::ToPixels(int x, int y) const {
    return PointToPixels(
        {static_cast<float>(x), static_cast<float>(y)}, PointSize(),
        {static_cast<float>(renderer->PixelWidth()), static_cast<float>(renderer->PixelHeight())});
}

// Touch positions come as fractions of the window.
Vector2 Window::FingerPixels(float x, float y) const {
    return {x * static_cast<float>(renderer->PixelWidth()),
            y * static_cast<float>(renderer->PixelHeight())};
}

// Only a touch screen's fingers make gestures: a touchpad's move the mouse pointer.
void Window::HandleFinger(const SDL_Event& e) {
    if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vector2 pixels = FingerPixels(e.tfinger.x, e.tfinger.y);
    if (e.type == SDL_FINGERDOWN) touch.FingerDown(e.tfinger.fingerId, pixels);
    if (e.type == SDL_FINGERMOTION) touch.FingerMove(e.tfinger.fingerId, pixels);
    if (e.type == SDL_FINGERUP) touch.FingerUp(e.tfinger.fingerId);
}

void Window::HandleKey(const SDL_Event& e) {
    const SDL_Keycode key = e.key.keysym.sym;
    // Space is the one key reported both when pressed and when released; the repeats of a held key
    // are dropped, so one press gives one down.
    if (key == SDLK_SPACE && !e.key.repeat) Input::QueueKey("space", e.type == SDL_KEYDOWN);
    // What follows acts on the press alone; without this return each key would act a second time
    // on release.
    if (e.type != SDL_KEYDOWN) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueEscape();
    // Repeats are let through here, so holding Backspace goes on deleting. Backspace and Enter are
    // queued as characters because SDL's text events do not carry them.
    if (key == SDLK_BACKSPACE) Input::QueueText("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::QueueText("\n");
    // Repeats are ignored, or holding the key would switch back and forth.
    if (key == SDLK_F11 && !e.key.repeat) SetFullscreen(!Fullscreen());
}

void Window::SetIcon(const Picture& picture) {
    if (!window) return;
    const int w = picture.Width(), h = picture.Height();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    // Pictures keep their bottom row first; surfaces their top row.
    const auto& rgba = picture.Rgba();
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(icon->pixels) + static_cast<size_t>(y) * icon->pitch,
                    rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4,
                    static_cast<size_t>(w) * 4);
    // SDL makes its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::SetFullscreen(bool fullscreen) {
    if (!window || fullscreen == Fullscreen()) return;
    if (fullscreen) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    // The desktop's own mode: no mode switch, the window just covers the display.
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen not changed: ") + SDL_GetError());
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Where no window manager took the window to full screen and back, SDL still counts it at
    // the display's size: it learns the size the window had, and says so in a size event.
    if (!fullscreen && (w != windowedWidth || h != windowedHeight))
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    FollowSize();
}

bool Window::Fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test also
    // covers the mode SetFullscreen uses.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::PumpEvents(bool& pausedChanged, bool& paused) {
    // The caller's paused is written only together with pausedChanged. If several such events wait
    // in the queue, the last one decides.
    pausedChanged = false;
    bool open = true;
    SDL_Event e;
    // The queue is emptied even after a quit event, so input that arrived with it is still queued.
    while (SDL_PollEvent(&e))
        Handle(e, open, pausedChanged, paused);
    return open;
}

void Window::Handle(const SDL_Event& e, bool& open, bool& pausedChanged, bool& paused) {
    switch (e.type) {
    case SDL_QUIT:
        open = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                           : e.button.button == SDL_BUTTON_RIGHT  ? 1
                           : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : -1;
        if (button < 0) break;
        Input::QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? Input::RawKind::Down
                                                          : Input::RawKind::Up,
                            ToPixels(e.button.x, e.button.y), button);
        break;
    }
    case SDL_MOUSEMOTION:
        Input::QueuePointer(Input::RawKind::Move, ToPixels(e.motion.x, e.motion.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(e);
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::QueueWheel(ToPixels(x, y), e.wheel.preciseY * flip);
        break;
    }
    case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
    case SDL_DROPFILE:
        if (e.drop.file) {
            const std::string path = e.drop.file;
            Input::QueueFileDrop(path, std::filesystem::path(path).filename().string());
            SDL_free(e.drop.file);
        }
        break;
    case SDL_TEXTEDITING:
        Input::QueueComposition(e.edit.text, e.edit.start);
        break;
    case SDL_TEXTEDITING_EXT:
        Input::QueueComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
        SDL_free(e.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's numbers are what SDL counts, not always what the window shows.
            FollowSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            renderer->Invalidate();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            pausedChanged = true;
            paused = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            renderer->Invalidate();
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer->Invalidate();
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

} // namespace engine
