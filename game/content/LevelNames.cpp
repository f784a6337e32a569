#include "game/content/LevelNames.h"

#include "game/content/GameVolumes.h"
#include "game/content/Volumes.h"

namespace game {

namespace LevelNames {

std::string LevelId(int vol, int lvl) {
    // A word no id of the table has, so that no record of a kept picture meets a shipped level.
    if (vol == kPicturesVolume) return "picture_" + std::to_string(lvl);
    return std::to_string(vol) + "_" + std::to_string(lvl);
}
std::string TitleKey(int vol, int lvl) {
    return "level_" + LevelId(vol, lvl);
}
std::string FactKey(int vol, int lvl) {
    return TitleKey(vol, lvl) + "_desc";
}
std::string PicturePath(int vol, int lvl) {
    if (vol == kPicturesVolume) return "pictures/" + std::to_string(lvl);
    return "vol" + std::to_string(vol) + "/" + std::to_string(lvl);
}
namespace {
// The pictures of the player's own volume are assets of their own.
std::string FolderOf(int vol) {
    return vol == kPicturesVolume ? "mypictures" : "vol" + std::to_string(vol);
}
} // namespace

std::string ThumbnailPath(int vol) {
    return FolderOf(vol) + "/thumb";
}

std::string BackgroundPath(const DataTypes::Volumes& volume, int lvl) {
    const std::string folder = FolderOf(volume.id) + "/bg";
    if (volume.bgcount <= 1) return folder;
    // Single precision, truncated toward zero, as the backgrounds were numbered.
    const float share = static_cast<float>(volume.bgcount) * static_cast<float>(lvl - 1) /
                        static_cast<float>(volume.count);
    return folder + std::to_string(static_cast<int>(share) + 1);
}

int LevelInSlot(const DataTypes::Volumes& volume, int slot) {
    // A slot outside the order list, or an empty list, falls back to plain numbering: slot 0 shows
    // level 1.
    if (slot >= 0 && slot < static_cast<int>(volume.order.size())) return volume.order[slot];
    return slot + 1;
}

} // namespace LevelNames

} // namespace game
