#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Runs the program headless on a script, in-process, and hands back what it left behind.
struct ScenarioOptions {
    int width = 720;
    int height = 1280;
    std::string screen = "boot";
    std::string dataDir;     // empty: a fresh folder for this run
    std::string lang = "en"; // the system language the platform reports
    float fixedDt = 1.0f / 60.0f;
};

struct ScenarioResult {
    int status = 0;
    nlohmann::json dump; // the state dump when the script ended
    std::string dataDir;
};

ScenarioResult RunScenario(const std::string& script, const ScenarioOptions& options = {});
// A new empty folder below the system's temporary folder.
std::string FreshFolder(const std::string& label);
