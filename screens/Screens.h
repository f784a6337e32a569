#pragma once

#include <string>
#include <vector>

namespace screens {

// Registers every screen layout of the program by its name.
void RegisterScreens();
// The names RegisterScreens registers, in its order; known before any screen is.
std::vector<std::string> ScreenNames();

} // namespace screens
