// The game screen: a large level in play, and in every language a solved level and the quit
// question.
#include "Shots.h"

#include <sstream>

namespace Shots {

void BoardShots(Set& set) {
    for (const Window& window : kWindows) {
        // A large level of six colours in play: part of its first colour painted, a line marked
        // empty with the right button and one mistake.
        const ScenarioOptions large = On(window, "en", 21, 10);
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

} // namespace Shots
