#pragma once

#include <string>

namespace game {

// The title of a kept picture from what the player called its file: the name without its
// folder and extension, underscores as spaces, without control characters or broken UTF-8,
// and at most maxLength characters.
class PictureTitle {
public:
    static constexpr int maxLength = 32;

    static std::string FromFileName(const std::string& fileName);
};

} // namespace game
