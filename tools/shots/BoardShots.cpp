// The game screen: a large level in play, and in every language a solved level and the quit
// question.
#include "Shots.h"

#include <sstream>

namespace Shots {

void BoardShots(Set& set) {
    for (const Window& window : kWindows) {
        // The largest level in play: part of its first colour painted, a line marked empty with
        // the right button and one mistake.
        const ScenarioOptions large = On(window, "en", 17, 8);
        const ScenarioResult fresh = set.Run("wait 3\n", large);
        std::istringstream taps(SolvingTaps(fresh.dump["board"]));
        std::string some, line;
        for (int i = 0; i < 40 && std::getline(taps, line); ++i)
            some += line + "\n";
        set.Run("wait 3\n" + some + "drag 0 23 6 23 right\ncell 23 23\nwait 1\nscreenshot " +
                    set.File(std::string("play_") + window.name) + "\n",
                large);
        for (const char* lang : kLanguages) {
            const std::string tag = std::string(window.name) + "_" + lang;
            // A solved level with its title, then the quit question in that language.
            const ScenarioOptions options = On(window, lang, 9, 2);
            const ScenarioResult opened = set.Run("wait 3\n", options);
            set.Run("wait 3\n" + SolvingTaps(opened.dump["board"]) + "wait 2\nscreenshot " +
                        set.File("solved_" + tag) + "\nkey escape\nwait 1.5\nscreenshot " +
                        set.File("quit_" + tag) + "\n",
                    options);
        }
    }
}

// A 25 x 25 level as it opens, zoomed in with a pinch on a phone and with the wheel on a
// desktop, and panned to its far corner; and on a narrow phone, where every piece must still
// meet its neighbours on whole pixels.
void ZoomShots(Set& set) {
    constexpr Window kNarrow{"narrow", 600, 1066};
    for (const Window& window : {kWindows[0], kWindows[1], kNarrow}) {
        const ScenarioOptions options = On(window, "en", 17, 7);
        const std::string name = std::string("zoom_") + window.name;
        const bool tall = window.w < window.h;
        const std::string zoomIn = tall ? "pinch @12,12 2.2\n" : "wheel @12,12 4\n";
        const std::string panOn = tall ? "pan @12,12 -300 -300\n"
                                       : "down @12,12 middle\nmove @20,4 middle\n"
                                         "move @24,0 middle\nup @24,0 middle\n";
        set.Run("wait 3\nscreenshot " + set.File(name + "_whole") + "\n" + zoomIn +
                    "cell 12 12\ncell 13 12\nwait 0.5\nscreenshot " + set.File(name + "_in") +
                    "\n" + panOn + "wait 0.5\nscreenshot " + set.File(name + "_panned") + "\n",
                options);
    }
}

} // namespace Shots
