#include "scenario/ShopsWindowRun.h"

#include "app/Program.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "scenario/ScenarioFixture.h"

#include <sstream>

WindowRun::WindowRun(const Setup& setup)
    : dataDir(setup.dataDir.empty() ? FreshFolder("windows") : setup.dataDir) {
    app::ProgramOptions options;
    options.headless = true;
    options.width = setup.width;
    options.height = setup.height;
    options.dataDir = dataDir;
    options.fixedDt = 1.0f / 60.0f;
    options.lang = setup.lang;
    options.variant = "phone";
    options.splash = false;
    program = std::make_unique<app::Program>(options);
}

WindowRun::WindowRun(const ScenarioOptions& scenario, std::string folder)
    : dataDir(std::move(folder)),
      program(std::make_unique<app::Program>(PrepareRun(scenario, dataDir))) {}

WindowRun WindowRun::Of(const ScenarioOptions& scenario) {
    return WindowRun(scenario, scenario.dataDir);
}

// Defaulted here, where Program is a complete type, because unique_ptr needs that to delete it.
WindowRun::WindowRun(WindowRun&&) noexcept = default;
WindowRun::~WindowRun() = default;

int WindowRun::Script(const std::string& lines) {
    std::istringstream script(lines);
    app::ScriptDriver driver(*program);
    return driver.Run(script);
}

nlohmann::json WindowRun::Dump() const {
    return app::StateDump::Collect();
}
