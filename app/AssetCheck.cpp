#include "app/AssetCheck.h"

#include "engine/assets/Assets.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/content/Typefaces.h"

#include <filesystem>
#include <vector>

namespace app {

namespace AssetCheck {
namespace {

// The first level of the first game and of the second.
std::vector<std::string> FirstLevelPictures() {
    std::vector<std::string> pictures;
    for (const bool orvane : {false, true})
        for (const game::DataTypes::Volumes& volume : game::Data::volumes().ToArray())
            if (volume.orvane == orvane) {
                pictures.push_back(game::LevelNames::PicturePath(volume.id, 1));
                break;
            }
    return pictures;
}

} // namespace

std::string Problem() {
    const std::string& folder = engine::Assets::Root();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return "the assets folder " + folder + " is missing";
    std::string missing;
    std::vector<std::string> needed = game::Typefaces::StartFontAssets();
    for (const std::string& picture : FirstLevelPictures())
        needed.push_back(picture);
    for (const std::string& asset : needed)
        if (!engine::Assets::Exists(asset)) missing += (missing.empty() ? "" : ", ") + asset;
    if (missing.empty()) return {};
    return "the assets folder " + folder + " does not hold the game's assets (no " + missing + ")";
}

} // namespace AssetCheck

} // namespace app
