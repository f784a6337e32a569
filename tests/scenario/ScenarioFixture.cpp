#include "scenario/ScenarioFixture.h"

#include "app/Program.h"
#include "app/StateDump.h"

#include <filesystem>
#include <fstream>
#include <random>

std::string FreshFolder(const std::string& label) {
    static std::mt19937 counter{std::random_device{}()};
    const auto folder = std::filesystem::temp_directory_path() /
                        ("huegrid-" + label + "-" + std::to_string(counter()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

ScenarioResult RunScenario(const std::string& script, const ScenarioOptions& scenario) {
    ScenarioResult result;
    result.dataDir = scenario.dataDir.empty() ? FreshFolder("data") : scenario.dataDir;
    const std::string scriptFile = FreshFolder("script") + "/run.script";
    std::ofstream(scriptFile) << script;

    Options options;
    options.headless = true;
    options.width = scenario.width;
    options.height = scenario.height;
    options.dataDir = result.dataDir;
    options.script = scriptFile;
    options.fixedDt = scenario.fixedDt;
    options.screen = scenario.screen;
    options.lang = scenario.lang;
    Program program(options);
    result.status = program.Run();
    result.dump = StateDump::Collect();
    return result;
}
