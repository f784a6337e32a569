#pragma once

#include <string>

namespace game {

namespace DataTypes {
struct Volumes;
}

// The texts formed from a volume id and a level number.
namespace LevelNames {

std::string LevelId(int vol, int lvl);  // "12_3" ("picture_3"): key of the level's record
std::string TitleKey(int vol, int lvl); // "level_12_3"
std::string FactKey(int vol, int lvl);  // "level_12_3_desc"
// "vol12/3", an asset path; "pictures/3" below the data folder for a kept picture.
std::string PicturePath(int vol, int lvl);
std::string ThumbnailPath(int vol); // "vol12/thumb" ("mypictures/thumb")
// "vol12/bg2" for a volume with several backgrounds, "vol3/bg" ("mypictures/bg") otherwise.
std::string BackgroundPath(const DataTypes::Volumes& volume, int lvl);
// The level that browser slot `slot` (0-based) of the volume shows.
int LevelInSlot(const DataTypes::Volumes& volume, int slot);

} // namespace LevelNames

} // namespace game
