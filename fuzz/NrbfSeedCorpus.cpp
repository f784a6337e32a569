// Writes the seed corpus of the reader's fuzz target: files as the game writes them.
// Usage: NrbfSeedCorpus DIR

#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SettingsData.h"

#include <iostream>
#include <string>

namespace {

// Builds a profile whose lists all exist, even at zero sizes. boardCells must not be negative,
// since it is cast to size_t.
game::PlayerData Profile(int boardCells, int levels) {
    game::PlayerData p;
    p.name = "player";
    p.lang = "jp";
    p.tutorial = -1;
    p.completeColors = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 3});
    // Size and value, not a list: 12 gives twelve entries of 2.
    p.currentLevel = std::make_shared<std::vector<int32_t>>(size_t(boardCells), 2);
    p.settings = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"gamestart"});
    p.levels = std::make_shared<std::vector<game::StringIntPair>>();
    // The second field cycles through -1, 0, 1 and 2, so three levels stop at 1 while twenty cover
    // all four.
    for (int i = 0; i < levels; ++i)
        p.levels->push_back({"1_" + std::to_string(i + 1), i % 4 - 1, i, 0});
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: NrbfSeedCorpus DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    // Profile(0, 0) gives empty lists, not null ones, so the pointers are cleared by hand to put
    // the null case in the corpus.
    game::PlayerData nulls = Profile(0, 0);
    nulls.completeColors = nullptr;
    nulls.currentLevel = nullptr;
    nulls.settings = nullptr;
    nulls.levels = nullptr;
    // The chain stops at the first failed write, leaving the later files unwritten, and the exit
    // code becomes 1.
    const bool ok =
        engine::DataFile::WriteAtomically(dir + "/profile_small.dat", Profile(12, 3).ToBytes()) &&
        engine::DataFile::WriteAtomically(dir + "/profile_board.dat", Profile(150, 20).ToBytes()) &&
        engine::DataFile::WriteAtomically(dir + "/profile_nulls.dat", nulls.ToBytes()) &&
        engine::DataFile::WriteAtomically(dir + "/settings.dat", game::SettingsData().ToBytes());
    return ok ? 0 : 1;
}
