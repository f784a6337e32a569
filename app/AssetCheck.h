#pragma once

#include <string>

namespace app {

// Checks at start that the assets folder holds every file the game ships (app/ShippedAssets),
// so that a wrong --assets, or an install that lost a folder, is told at once instead of
// showing empty screens. The music is the one part the game plays on without.
namespace AssetCheck {

struct Findings {
    std::string problem; // what the game cannot start without; empty when all is there
    std::string notice;  // the optional parts that are missing; empty when none is
};

Findings Check();

} // namespace AssetCheck

} // namespace app
