#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Shows the program's version with the build number on the text label of its object.
class VersionID : public engine::Cloneable<VersionID> {
public:
    // "1.2" becomes "1.2.36".
    static std::string Text(const std::string& appVersion);

    void Update() override;
};

} // namespace game
