#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace app {
class Program;
}
struct ScenarioOptions;

// The game screen run headless in-process, so that a test can open a window directly between
// frames and then drive it with script lines, as a player's input would.
class WindowRun {
public:
    struct Setup {
        int width = 720;
        int height = 1280;
        std::string lang = "en";
        std::string dataDir; // empty: a fresh folder
    };

    explicit WindowRun(const Setup& setup);
    // A run as RunScenario starts one (profile, first screen, variant), driven step by step.
    static WindowRun Of(const ScenarioOptions& options);
    WindowRun(WindowRun&&) noexcept;
    ~WindowRun();

    // Runs script lines through the driver; its exit status (0: every line was carried out).
    int Script(const std::string& lines);
    nlohmann::json Dump() const;
    const std::string& DataDir() const { return dataDir; }

private:
    WindowRun(const ScenarioOptions& options, std::string dataDir);
    std::string dataDir;
    std::unique_ptr<app::Program> program;
};
