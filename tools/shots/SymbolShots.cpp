// The colour symbols switched on: 1/5 Chick in play with part of every colour painted, the same
// board solved (plain colours), the switch in both options windows in every language, and the
// help that tells of it.
#include "Shots.h"
#include "game/profile/ColorSymbolsSetting.h"

#include <sstream>
#include <string>

namespace Shots {
namespace {

// The solving taps of a board with only the first share of each colour's cells kept; the
// first colour is solved whole.
std::string PartOfEveryColour(const std::string& taps, double share) {
    std::istringstream lines(taps);
    std::ostringstream kept;
    std::string line;
    std::string page;
    auto flush = [&] {
        std::istringstream cells(page);
        std::string cell;
        int count = 0;
        while (std::getline(cells, cell))
            count += cell.rfind("cell", 0) == 0 ? 1 : 0;
        const int keep = kept.tellp() == 0 ? count : static_cast<int>(count * share);
        cells = std::istringstream(page);
        int seen = 0;
        while (std::getline(cells, cell))
            if (cell.rfind("cell", 0) != 0 || seen++ < keep) kept << cell << "\n";
        page.clear();
    };
    while (std::getline(lines, line)) {
        if (line.rfind("click", 0) == 0) flush();
        page += line + "\n";
    }
    flush();
    return kept.str();
}

ScenarioOptions WithSymbols(ScenarioOptions options) {
    options.profile->settings->push_back(game::ColorSymbolsSetting::kMarker);
    return options;
}

} // namespace

void SymbolShots(Set& set) {
    for (const Window& window : kWindows) {
        const std::string tag = window.name;
        const ScenarioOptions chick = WithSymbols(On(window, "en", 1, 5));
        const ScenarioResult opened = set.Run("wait 3\n", chick);
        const std::string taps = SolvingTaps(opened.dump["board"]);
        // Back on the yellow page, whose clues fill its strips.
        set.Run("wait 3\n" + PartOfEveryColour(taps, 0.6) + "click UI/buttons/1\nwait 1\n" +
                    "screenshot " + set.File("symbols_chick_" + tag) + "\n",
                chick);
        set.Run("wait 3\n" + taps + "wait 3\nscreenshot " + set.File("symbols_solved_" + tag) +
                    "\n",
                chick);
        // The largest level, part of every colour painted, whole and zoomed in.
        const ScenarioOptions large = WithSymbols(On(window, "en", 17, 8));
        const ScenarioResult fresh = set.Run("wait 3\n", large);
        const std::string zoomIn = window.w < window.h ? "pinch @12,12 2.2\n" : "wheel @12,12 4\n";
        set.Run("wait 3\n" + PartOfEveryColour(SolvingTaps(fresh.dump["board"]), 0.4) +
                    "wait 1\nscreenshot " + set.File("symbols_large_" + tag) + "\n" + zoomIn +
                    "wait 0.5\nscreenshot " + set.File("symbols_large_zoomed_" + tag) + "\n",
                large);
        for (const char* lang : kLanguages) {
            const std::string named = tag + "_" + lang;
            set.Run("wait 3\nclick UI/settings\nwait 1\nscreenshot " +
                        set.File("symbols_options_" + named) + "\n",
                    WithSymbols(On(window, lang, 1, 5)));
            ScenarioOptions desktop = WithSymbols(On(window, lang, 1, 5));
            desktop.variant = "desktop";
            desktop.screen = "menu";
            set.Run("wait 2\nclick MainMenu/options\nwait 1\nscreenshot " +
                        set.File("symbols_options_desktop_" + named) + "\n",
                    desktop);
            ScenarioOptions start = On(window, lang, 1, 5);
            start.screen = "menu_mobile";
            set.Run("wait 2\nclick MenuMobile/help\nwait 1\nscreenshot " +
                        set.File("symbols_help_" + named) + "\n",
                    start);
        }
    }
}

} // namespace Shots
