#include "scenario/ScenarioFixture.h"

#include "app/Program.h"
#include "app/StateDump.h"
#include "engine/assets/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace {
// The folders a test binary made, removed when it ends: tests read them after a run.
class MadeFolders {
public:
    // The overload with an error code is used because an exception must not leave a destructor; a
    // folder that cannot be removed is left behind.
    ~MadeFolders() {
        std::error_code ignored;
        for (const std::filesystem::path& folder : folders)
            std::filesystem::remove_all(folder, ignored);
    }
    void Add(const std::filesystem::path& folder) { folders.push_back(folder); }

private:
    std::vector<std::filesystem::path> folders;
};
} // namespace

std::string FreshFolder(const std::string& label) {
    // Seeded at random, so test binaries running at the same time are unlikely to pick the same
    // folder name.
    static std::mt19937 counter{std::random_device{}()};
    // Being static, it is destroyed when the binary ends, and the folders go with it.
    static MadeFolders made;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("huegrid-" + label + "-" + std::to_string(counter()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    made.Add(folder);
    return folder.string();
}

std::string SolvingTaps(const nlohmann::json& board) {
    std::ostringstream script;
    bool first = true;
    for (const auto& page : board["pages"]) {
        std::ostringstream taps;
        // Cells of 0 are still to be marked: a top row of 0, -1, 0 gives "cell 0 0" and "cell 2
        // 0".
        for (size_t y = 0; y < page["cells"].size(); ++y)
            for (size_t x = 0; x < page["cells"][y].size(); ++x)
                if (page["cells"][y][x] == 0) taps << "cell " << x << " " << y << "\n";
        // A page with nothing to tap gets no colour click either, and it does not count as the
        // first page.
        if (taps.str().empty()) continue;
        // Later pages are chosen in the bar, in case the board moved on to another colour.
        if (!first || page["clr"] != board["activeColor"])
            script << "click UI/buttons/" << page["clr"] << "\n";
        script << taps.str();
        first = false;
    }
    return script.str();
}

// A count of zero or less gives an empty script, since both loops test it before each cell.
std::string WrongTaps(const nlohmann::json& board, int count) {
    std::ostringstream taps;
    const auto& cells = board["pages"][0]["cells"];
    for (size_t y = 0; y < cells.size() && count > 0; ++y)
        for (size_t x = 0; x < cells[y].size() && count > 0; ++x)
            if (cells[y][x] == -1) {
                taps << "cell " << x << " " << y << "\n";
                --count;
            }
    return taps.str();
}

game::PlayerData FinishedTutorialProfile(int vol, int lvl) {
    game::PlayerData profile;
    profile.tutorial = -1;
    profile.vol = vol;
    profile.lvl = lvl;
    profile.name = "player";
    profile.lang = "en";
    profile.gold = 100;
    profile.hints = 5;
    profile.undos = 5;
    profile.cover = 5;
    // Both lists are allocated though empty, because callers write through the pointers.
    profile.settings = std::make_shared<std::vector<std::string>>();
    profile.levels = std::make_shared<std::vector<game::StringIntPair>>();
    return profile;
}

std::string LinkedAssets(const std::vector<std::string>& left) {
    namespace fs = std::filesystem;
    const fs::path shipped = HUEGRID_ASSETS_DIR;
    const std::string folder = FreshFolder("assets");
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        const std::string asset = fs::relative(entry.path(), shipped).generic_string();
        if (!entry.is_regular_file() ||
            std::any_of(left.begin(), left.end(), [&](auto& l) { return asset.starts_with(l); }))
            continue;
        fs::create_directories(fs::path(folder + "/" + asset).parent_path());
        fs::create_symlink(entry.path(), folder + "/" + asset);
    }
    return folder;
}

app::ProgramOptions PrepareRun(const ScenarioOptions& scenario, std::string& dataDir) {
    dataDir = scenario.dataDir.empty() ? FreshFolder("data") : scenario.dataDir;
    if (scenario.profile)
        engine::DataFile::WriteAtomically(dataDir + "/profile0.dat", scenario.profile->ToBytes());
    app::ProgramOptions options;
    options.headless = true;
    options.width = scenario.width;
    options.height = scenario.height;
    options.dataDir = dataDir;
    options.assetsDir = scenario.assetsDir;
    options.fixedDt = scenario.fixedDt;
    options.screen = scenario.screen;
    options.lang = scenario.lang;
    options.seed = scenario.seed;
    options.variant = scenario.variant;
    options.splash = scenario.splash;
    options.importPicture = scenario.importPicture;
    return options;
}

ScenarioResult RunScenario(const std::string& script, const ScenarioOptions& scenario) {
    ScenarioResult result;
    app::ProgramOptions options = PrepareRun(scenario, result.dataDir);
    const std::string scriptFolder = FreshFolder("script");
    options.script = scriptFolder + "/run.script";
    std::ofstream(options.script) << script;
    app::Program program(options);
    result.status = program.Run();
    result.dump = app::StateDump::Collect();
    std::filesystem::remove_all(scriptFolder);
    return result;
}
