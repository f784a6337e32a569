// Writes the profile of a player who has finished the tutorial and stands on a level, so that
// the game started on that data folder shows the level at once:
//   FinishedProfile DATA_FOLDER [VOLUME LEVEL]
#include "support/LevelOnScreen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [VOLUME LEVEL]\n", argv[0]);
        return 2;
    }
    bench::Level level{1, 1};
    if (argc == 4) {
        level.vol = std::atoi(argv[2]);
        level.lvl = std::atoi(argv[3]);
    }
    std::filesystem::create_directories(argv[1]);
    bench::WriteFinishedProfile(argv[1], level);
    return 0;
}
