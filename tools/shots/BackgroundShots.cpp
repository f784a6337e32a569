// The board over every background: each first-game volume's level 1, and levels 1 and 6 of a
// country volume (its first and second background), as the level opens; and a level partly
// painted under each tile cover, chosen in the options.
#include "Shots.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Shots {

void BackgroundShots(Set& set) {
    std::vector<std::pair<int, int>> levels;
    for (int vol : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 108, 17})
        levels.emplace_back(vol, 1);
    for (int vol = 9; vol <= 25; ++vol)
        if (vol != 17)
            for (int lvl : {1, 6})
                levels.emplace_back(vol, lvl);
    for (const Window& window : kWindows)
        for (const auto& [vol, lvl] : levels)
            set.Run("wait 3\nscreenshot " +
                        set.File("background_" + std::to_string(vol) + "_" + std::to_string(lvl) +
                                 "_" + window.name) +
                        "\n",
                    On(window, "en", vol, lvl));
    for (const Window& window : kWindows) {
        const ScenarioOptions options = On(window, "en", 12, 6);
        std::istringstream taps(SolvingTaps(set.Run("wait 3\n", options).dump["board"]));
        std::string some, line;
        for (int i = 0; i < 60 && std::getline(taps, line); ++i)
            some += line + "\n";
        for (int cover = 0; cover < 7; ++cover)
            set.Run("wait 3\nclick UI/settings\nwait 0.5\nclick Options/covers/" +
                        std::to_string(cover) + "\nclick Options/ok\nwait 0.5\n" + some +
                        "wait 0.5\nscreenshot " +
                        set.File("cover_" + std::to_string(cover) + "_" + window.name) + "\n",
                    options);
    }
}

} // namespace Shots
