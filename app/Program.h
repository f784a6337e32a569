#pragma once

#include "app/ProgramOptions.h"

#include <memory>
#include <string>

namespace engine {
class FrameLoop;
class Window;
} // namespace engine

namespace app {

// One run of the game: the window (or headless surface), the frame loop and, with a script,
// the driver feeding it input.
class Program {
public:
    explicit Program(const ProgramOptions& options);
    ~Program();

    bool Ok() const;
    // Runs until the window closes, the frame count is reached or the script ends; the exit
    // status (2: a script line could not be carried out).
    int Run();

    void RunFrame();
    float FrameTime() const;
    // Draws what is on screen now and saves it as PNG.
    bool Screenshot(const std::string& path);
    engine::Window& GetWindow() { return *window; }

private:
    void OpenWindow();
    void Finish();

    ProgramOptions options;
    std::string assetProblem;  // what the assets folder lacks; the run cannot start
    std::string importProblem; // why --import made no puzzle; the run does not start
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::FrameLoop> loop;
};

} // namespace app
