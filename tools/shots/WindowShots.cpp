// The coin shop, opened from the bar and by a purchase short of coins, the revive window it
// comes from, the fact window of a country level, and a level won with one star: while the board
// fades and once it has.
#include "Shots.h"

namespace Shots {

void WindowShots(Set& set) {
    for (const Window& window : kWindows) {
        const std::string shape = window.name;
        for (const char* lang : {"en", "de", "ja"})
            set.Run("wait 3\nclick UI/addCoins\nwait 1.2\nscreenshot " +
                        set.File("coin_shop_" + shape + "_" + lang) + "\n",
                    On(window, lang, 9, 2));

        const ScenarioOptions fresh = On(window, "en", 9, 2);
        const nlohmann::json board = set.Run("wait 3\n", fresh).dump["board"];
        ScenarioOptions lastLife = fresh;
        lastLife.profile->depletedLifes = 2;
        lastLife.profile->gold = 20;
        set.Run("wait 3\n" + WrongTaps(board, 1) + "wait 1.2\nscreenshot " +
                    set.File("revive_" + shape) + "\nclick OutOfLives/buy\nwait 1.2\nscreenshot " +
                    set.File("coin_shop_short_" + shape) + "\n",
                lastLife);

        // The fact window with the longest fact, in the two languages that carry facts.
        for (const char* lang : {"en", "de"}) {
            const ScenarioOptions postbox = On(window, lang, 11, 7);
            set.Run("wait 3\n" + SolvingTaps(set.Run("wait 3\n", postbox).dump["board"]) +
                        "wait 2.5\nclick didYouKnowButton\nwait 1\nscreenshot " +
                        set.File("fact_" + shape + "_" + lang) + "\n",
                    postbox);
        }

        // Two mistakes leave one star of three.
        set.Run("wait 3\n" + WrongTaps(board, 2) + SolvingTaps(board) + "wait 0.4\nscreenshot " +
                    set.File("won_fading_" + shape) + "\nwait 1.8\nscreenshot " +
                    set.File("won_one_star_" + shape) + "\n",
                fresh);
    }
}

} // namespace Shots
