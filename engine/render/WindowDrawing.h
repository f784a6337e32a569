#pragma once

namespace engine {

// How a window's frames reach the screen.
enum class WindowDrawing {
    Gpu,    // SDL's accelerated renderer; the frame is kept in a canvas texture
    Pixels, // SDL's software renderer straight into the window's own pixels
};

// Without a graphics device the accelerated renderer is a software GL: it spends several cores
// shading what the CPU draws directly, and keeps a shader compiler in memory. SDL's
// SDL_RENDER_DRIVER setting decides when it is given.
WindowDrawing ChooseWindowDrawing();

} // namespace engine
