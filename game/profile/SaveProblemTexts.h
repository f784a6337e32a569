#pragma once

#include "game/content/SheetLang.h"

namespace game {

// The texts that tell the player of a problem with the game's files, in the seven languages.
// They are kept apart from the localisation table, whose rows are fixed.
const DataTypes::SheetLang& SaveProblemTexts();

} // namespace game
