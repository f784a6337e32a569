#pragma once

namespace screens {

// Registers every screen layout of the program by its name.
void RegisterScreens();

} // namespace screens
