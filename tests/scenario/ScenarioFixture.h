#pragma once

#include "app/ProgramOptions.h"
#include "game/profile/PlayerData.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Runs the program headless on a script, in-process, and hands back what it left behind.
struct ScenarioOptions {
    int width = 720;
    int height = 1280;
    std::string screen = "boot";
    std::string dataDir;     // empty: a fresh folder for this run
    std::string assetsDir;   // empty: the shipped assets
    std::string lang = "en"; // the system language the platform reports
    float fixedDt = 1.0f / 60.0f;
    long long seed = -1;           // the game's random numbers; not negative: repeatable
    std::string variant = "phone"; // boots straight into the game
    bool splash = false;           // most runs look past the splash
    std::string importPicture;     // --import: made a puzzle before the start
    // A profile written to slot 0 before the run, as a saved game would have left it.
    std::optional<game::PlayerData> profile;
};

struct ScenarioResult {
    int status = 0;
    nlohmann::json dump; // the state dump when the script ended
    std::string dataDir;
};

ScenarioResult RunScenario(const std::string& script, const ScenarioOptions& options = {});
// The program's options for a headless run of the scenario; writes its profile into the data
// folder, which it makes when none is given.
app::ProgramOptions PrepareRun(const ScenarioOptions& options, std::string& dataDir);
// A new empty folder below the system's temporary folder.
std::string FreshFolder(const std::string& label);
// A new assets folder of links to the shipped files, less those whose asset path starts with
// one of `left` ("ui/", "vol3/bg.png"); a test may put files of its own in their place.
std::string LinkedAssets(const std::vector<std::string>& left = {});
// Script lines tapping every unmarked cell of every page of the board in a dump, page by page,
// each page's colour chosen in the bar unless the board is on it already.
std::string SolvingTaps(const nlohmann::json& board);
// Script lines tapping up to `count` cells that the first page of the board leaves empty, each
// a mistake; fewer where the page has fewer such cells.
std::string WrongTaps(const nlohmann::json& board, int count);
// A profile whose tutorial is finished, on (vol, lvl) with nothing marked yet.
game::PlayerData FinishedTutorialProfile(int vol = 1, int lvl = 1);
