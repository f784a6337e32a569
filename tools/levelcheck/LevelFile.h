#pragma once

#include "game/puzzle/ColorGrid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One level picture of the assets folder, vol{volume}/{level}.png, or of a data folder's kept
// pictures, pictures/{level}.png (volume 0).
struct LevelFile {
    int volume = 0;
    int level = 0;
    std::filesystem::path path;

    std::string Name() const;

    // Every level picture below assetsDir, by volume then level number. Backgrounds and
    // thumbnails are not levels.
    static std::vector<LevelFile> FindAll(const std::filesystem::path& assetsDir);
    // Every picture a player made a puzzle of, kept in the data folder's pictures/{n}.png.
    static std::vector<LevelFile> FindKept(const std::filesystem::path& dataDir);
    // The picture's cells, or nothing when it cannot be read.
    static std::optional<game::ColorGrid> Load(const std::filesystem::path& path,
                                               std::string& error);
};
