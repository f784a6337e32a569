#pragma once

// The game as a player who has finished the tutorial finds it: headless at 1366 x 768, the
// largest level built and slid into place, with every asset its first frame needs.
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "engine/assets/DataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/Pavlon.h"
#include "game/profile/PlayerData.h"
#include "support/LargestLevel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench {

inline std::string FreshDataFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("huegrid-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

inline app::ProgramOptions HeadlessOptions(const std::string& dataDir) {
    app::ProgramOptions options;
    options.headless = true;
    options.width = 1366;
    options.height = 768;
    options.dataDir = dataDir;
    options.variant = "phone"; // boots straight into the game
    options.splash = false;
    return options;
}

// A player who has finished the tutorial and stands on the level.
inline game::PlayerData FinishedProfile(const Level& level) {
    game::PlayerData profile;
    profile.tutorial = -1;
    profile.vol = level.vol;
    profile.lvl = level.lvl;
    profile.name = "player";
    profile.cover = 5;
    profile.settings = std::make_shared<std::vector<std::string>>();
    profile.levels = std::make_shared<std::vector<game::StringIntPair>>();
    return profile;
}

inline void WriteProfile(const std::string& dataDir, const game::PlayerData& profile) {
    engine::DataFile::WriteAtomically(dataDir + "/profile0.dat", profile.ToBytes());
}

inline void WriteFinishedProfile(const std::string& dataDir, const Level& level) {
    WriteProfile(dataDir, FinishedProfile(level));
}

inline game::Pavlon* Board() {
    return engine::Scene::Root().GetComponentInChildren<game::Pavlon>(true);
}

// Runs frames until the board holds its level and has slid into place.
inline game::Pavlon* SettleOnLevel(app::Program& program) {
    game::Pavlon* board = nullptr;
    for (int guard = 0; guard < 20000; ++guard) {
        program.RunFrame();
        board = Board();
        if (board && board->puzzle.w > 0 && !board->loading) break;
    }
    for (int i = 0; i < 150; ++i)
        program.RunFrame();
    return board;
}

} // namespace bench
