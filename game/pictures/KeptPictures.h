#pragma once

#include "game/puzzle/ColorGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The player's own pictures made puzzles, kept in the data folder's pictures/: each a level
// picture named by its number, and index.txt with their titles in the order they were kept.
// A number is never given twice, so that the records of a removed picture pass to no other.
class KeptPictures {
public:
    struct Picture {
        int number = 0;
        std::string title;
    };

    // The data folder could take more, but the browser would list them slowly.
    static constexpr int maxPictures = 200;

    // The pictures of the data folder in use, read once and kept up to date by Keep and Remove.
    static KeptPictures& Current();

    const std::vector<Picture>& All() const { return pictures; }
    const Picture* Find(int number) const;
    bool Full() const { return static_cast<int>(pictures.size()) >= maxPictures; }
    // Writes the grid as a level picture, then the index; the new picture's number, or nothing
    // (and nothing kept) when the data folder cannot take them or the list is full.
    std::optional<int> Keep(const ColorGrid& grid, const std::string& title);
    bool Remove(int number);

    // The full path of a picture's file, whether it is kept or not.
    static std::string FileOf(int number);

private:
    explicit KeptPictures(std::string folder);
    void Read();
    bool WriteIndex() const;

    std::string folder;
    int next = 1;
    std::vector<Picture> pictures;
};

} // namespace game
