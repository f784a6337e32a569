#pragma once

#include "game/puzzle/ColorGrid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One level picture of the assets folder: vol{volume}/{level}.png.
struct LevelFile {
    int volume = 0;
    int level = 0;
    std::filesystem::path path;

    std::string Name() const;

    // Every level picture below assetsDir, by volume then level number. Backgrounds and
    // thumbnails are not levels.
    static std::vector<LevelFile> FindAll(const std::filesystem::path& assetsDir);
    // The picture's cells, or nothing when it cannot be read.
    static std::optional<game::ColorGrid> Load(const std::filesystem::path& path,
                                               std::string& error);
};
