// The level browser: the volume panel with the current-game tile (begun and untouched), and a
// volume's levels with solved, new and waiting tiles.
#include "Shots.h"

#include <sstream>

namespace Shots {
namespace {

// Three levels of volume 2 solved (one with a single star), the fourth begun on the board.
ScenarioOptions Progress(const Window& window, const std::string& lang) {
    ScenarioOptions options = On(window, lang, 2, 4);
    game::PlayerData& profile = *options.profile;
    profile.settings->push_back("scrolllist");
    *profile.levels = {{"2_1", 3, 95, 0},  {"2_2", 1, 3725, 2}, {"2_3", 2, 301, 1},
                       {"1_1", 3, 40, 0},  {"1_2", 3, 62, 0},   {"101_1", 2, 80, 1},
                       {"5_1", 0, 500, 4}, {"5_2", 3, 120, 0}};
    profile.score = 17;
    return options;
}

} // namespace

void BrowserShots(Set& set) {
    for (const Window& window : kWindows)
        for (const std::string lang : {"en", "ja"}) {
            const std::string tag = std::string(window.name) + "_" + lang;
            // Paint some cells, so that the current-game tile shows part of the picture.
            const ScenarioOptions options = Progress(window, lang);
            std::istringstream taps(SolvingTaps(set.Run("wait 3\n", options).dump["board"]));
            std::string some, line;
            for (int i = 0; i < 30 && std::getline(taps, line); ++i)
                some += line + "\n";
            set.Run("wait 3\n" + some + "click UI/back\nwait 2.5\nscreenshot " +
                        set.File("browser_volumes_" + tag) +
                        "\nclick Menu/volumesList/2\nwait 1\nscreenshot " +
                        set.File("browser_levels_" + tag) + "\n",
                    options);
            // Nothing painted yet: the current-game tile shows the board's empty cells.
            set.Run("wait 3\nclick UI/back\nwait 2.5\nscreenshot " +
                        set.File("browser_current_untouched_" + tag) + "\n",
                    options);
        }
}

} // namespace Shots
