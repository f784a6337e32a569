#pragma once

// Registers every screen layout of the program by its name.
void RegisterScreens();
