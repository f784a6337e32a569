#pragma once

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace game {
class Pavlon;
}

// A "game" screen over a private assets folder, whose level pictures a test draws as rows of
// letters (top row first; '.' is a transparent pixel).
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    using Palette = std::map<char, uint32_t>; // letter -> 0xRRGGBBAA
    void WritePicture(const std::string& assetPath, const std::vector<std::string>& rowsTopFirst,
                      const Palette& palette);
    // Opens the game screen and runs its first frame.
    game::Pavlon& OpenScreen();
    // Builds (vol, lvl) on the board in frames of exactly one fixed step; returns the fixed steps
    // the build waited for.
    int Build(game::Pavlon& board, int vol, int lvl);
    // Both: the board with (vol, lvl) built.
    game::Pavlon& OpenBoard(int vol, int lvl);
    void Frames(int count);

    std::string assets;
    static const Palette
        kColors; // r red, g green, b blue, y yellow, k black, w white, h half-transparent
};
