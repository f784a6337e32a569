#pragma once

#include <string>

namespace app {

// --import FILE: the picture is made a puzzle and kept before the first frame, and the board
// opens it once it is shown. What went wrong, in words for the command line; "" when nothing.
namespace ImportFlag {

std::string Run(const std::string& file);

} // namespace ImportFlag

} // namespace app
