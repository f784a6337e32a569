#pragma once

#include <memory>
#include <string>

namespace engine {
class Picture;
}

namespace game {

// The picture and the title of any level: a shipped level's from the assets and the text
// table, a kept picture's from the data folder and as the player named it.
namespace LevelPictures {

// Null when the level has no readable picture.
std::shared_ptr<engine::Picture> Load(int vol, int lvl);
// The title in the player's language.
std::string Title(int vol, int lvl);

} // namespace LevelPictures

} // namespace game
