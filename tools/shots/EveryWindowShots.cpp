// Every window of both variants, in every window shape the game must fit: a phone upright
// and on its side, a narrow desktop window and a wide one.
#include "Shots.h"

#include <vector>

namespace Shots {
namespace {

// Beside the review shapes: the narrowest phone upright and a narrow desktop window.
constexpr Window kShapes[] = {
    kWindows[0], kWindows[1], kWindows[2], {"upright", 390, 844}, {"narrow", 600, 1000}};

struct Opening {
    const char* window;
    const char* variant;
    const char* screen;
    int vol, lvl;
    std::string script;       // from the first frame to the window fully open
    bool browserSeen = false; // the browser's one-time hint is behind the profile
};

ScenarioOptions For(const Window& shape, const Opening& opening) {
    ScenarioOptions options = On(shape, "en", opening.vol, opening.lvl);
    options.variant = opening.variant;
    options.screen = opening.screen;
    return options;
}

} // namespace

void EveryWindowShots(Set& set) {
    const std::string open = "wait 1.2\n";
    for (const Window& shape : kShapes) {
        const ScenarioOptions level = For(shape, {"", "phone", "boot", 9, 2, ""});
        const nlohmann::json board = set.Run("wait 3\n", level).dump["board"];
        const std::vector<Opening> openings = {
            {"quit", "phone", "boot", 9, 2, "wait 3\nkey escape\n" + open},
            {"options", "phone", "boot", 9, 2, "wait 3\nclick UI/topUI/settings\n" + open},
            {"bank", "phone", "boot", 9, 2, "wait 3\nclick UI/addCoins\n" + open},
            {"hint_shop", "phone", "boot", 9, 2, "wait 3\nclick UI/hint\n" + open},
            {"undo_shop", "phone", "boot", 9, 2,
             "wait 3\n" + WrongTaps(board, 1) + "click UI/undo\n" + open},
            {"revive", "phone", "boot", 9, 2, "wait 3\n" + WrongTaps(board, 3) + open},
            {"fact", "phone", "boot", 9, 2,
             "wait 3\n" + SolvingTaps(board) + "wait 2\nclick didYouKnowButton\n" + open},
            {"browser_hint", "phone", "boot", 9, 2,
             "wait 3\n" + SolvingTaps(board) + "wait 2\nclick continueRightButton\n" + open},
            {"rate", "phone", "boot", 9, 2,
             "wait 3\n" + SolvingTaps(board) + "wait 2\nclick continueRightButton\n" + open, true},
            {"help", "phone", "menu_mobile", 9, 2, "wait 1.2\nclick MenuMobile/help\n" + open},
            {"options_mobile", "phone", "menu_mobile", 9, 2,
             "wait 1.2\nclick MenuMobile/settings\n" + open},
            {"quit_desktop", "desktop", "boot", 9, 2, "wait 1.2\nkey escape\n" + open},
            {"options_desktop", "desktop", "boot", 9, 2,
             "wait 1.2\nclick MainMenu/options\n" + open},
            {"options_more", "desktop", "boot", 9, 2,
             "wait 1.2\nclick MainMenu/options\nwait 0.5\nclick OptionsPC/moreoptions\n" + open},
            {"profiles", "desktop", "boot", 9, 2, "wait 1.2\nclick MainMenu/profiles\n" + open},
            {"new_profile", "desktop", "boot", 9, 2,
             "wait 1.2\nclick MainMenu/profiles\nwait 0.5\nclick Profiles/new\ntype Zoë\n" + open},
        };
        for (const Opening& opening : openings) {
            ScenarioOptions options = For(shape, opening);
            options.profile->hints = 0;
            options.profile->undos = 0;
            if (opening.browserSeen) options.profile->settings->push_back("scrolllist");
            set.Run(opening.script + "screenshot " +
                        set.File(std::string("window_") + opening.window + "_" + shape.name) + "\n",
                    options);
        }
    }
}

} // namespace Shots
