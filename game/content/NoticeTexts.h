#pragma once

#include "game/content/SheetLang.h"

namespace game {

// The texts that tell the player of a problem with the game's files (the saved game, a level's
// picture), in the seven languages. They are kept apart from the localisation table, whose rows
// are fixed.
const DataTypes::SheetLang& NoticeTexts();

// The text of `key` in the active player's language.
std::string NoticeText(std::string_view key);

} // namespace game
