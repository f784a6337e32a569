#pragma once

#include "game/puzzle/ColorGrid.h"

#include <string>
#include <vector>

namespace game::test {

// A picture drawn as text, top row first: '.' is empty, every other letter a colour of its own.
ColorGrid AsciiGrid(const std::vector<std::string>& rowsTopFirst);

} // namespace game::test
