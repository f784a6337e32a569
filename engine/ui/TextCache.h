#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

// Drawn texts shared by every label that shows the same text the same way (the clue numbers
// of a board, the same button on two windows). A text lives while a label holds it.
class TextCache {
public:
    static std::shared_ptr<const Texture> Find(const std::string& key);
    static std::shared_ptr<const Texture> Store(const std::string& key,
                                                std::unique_ptr<Texture> texture);
    struct Counters {
        long drawn = 0;  // texts stored
        long shared = 0; // found already drawn
        size_t live = 0; // held by a label now
    };
    static Counters Count();
};

} // namespace engine
