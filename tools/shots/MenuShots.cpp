// The start screens: the mobile start screen, the desktop main menu with its profile and name
// windows, and the splash, in English and Japanese.
#include "Shots.h"

namespace Shots {

// Every pass of the two loops makes four separate runs, each with its own options and its own
// script of newline-ended commands. A script takes its screenshots in order, so each picture shows
// what the clicks before it left on the screen.
void MenuShots(Set& set) {
    for (const Window& window : kWindows)
        for (const std::string lang : {"en", "ja"}) {
            // Keeps the passes from writing to the same file name: window and language are both
            // part of it.
            const std::string tag = std::string(window.name) + "_" + lang;
            ScenarioOptions mobile = On(window, lang, 1, 2);
            mobile.screen = "menu_mobile";
            *mobile.profile->levels = {{"1_1", 3, 40, 0}, {"12_1", 2, 80, 1}};
            set.Run("wait 1.2\nscreenshot " + set.File("start_mobile_" + tag) +
                        "\nclick MenuMobile/sound\nwait 0.3\nscreenshot " +
                        set.File("start_mobile_sound_" + tag) + "\n",
                    mobile);

            ScenarioOptions desktop = On(window, lang, 1, 2);
            desktop.variant = "desktop";
            desktop.profile->name = lang == "ja" ? "はなこ" : "Ada";
            // One run walks from the main menu to the profiles and on to the new-profile window,
            // so the later pictures depend on the earlier clicks. The typed names go beyond ASCII
            // in both languages.
            set.Run("wait 1.2\nscreenshot " + set.File("main_menu_" + tag) +
                        "\nclick MainMenu/profiles\nwait 0.5\nscreenshot " +
                        set.File("profiles_" + tag) + "\nclick Profiles/new\nwait 0.5\ntype " +
                        (lang == "ja" ? "山田 花子" : "Zoë Martín") + "\nscreenshot " +
                        set.File("new_profile_" + tag) + "\n",
                    desktop);

            // A name being typed with an input method, then a Chinese name in a Chinese game.
            ScenarioOptions composing = On(window, lang == "ja" ? "ja" : "zh", 1, 2);
            composing.variant = "desktop";
            // Begins with a std::string because two character pointers cannot be added. In the
            // Japanese pass the first part is typed and the second stays in composition for the
            // picture.
            set.Run(std::string("wait 1.2\nclick MainMenu/profiles\nwait 0.5\nclick Profiles/new\n"
                                "wait 0.5\n") +
                        (lang == "ja" ? "type 山田 \ncompose はなこ\n" : "type 王小明\n") +
                        "wait 0.6\nscreenshot " +
                        set.File(std::string("name_") + (lang == "ja" ? "composing_ja_" : "zh_") +
                                 window.name) +
                        "\n",
                    composing);

            ScenarioOptions splash = On(window, lang, 1, 2);
            splash.splash = true;
            // Two moments of the same splash run: after a wait of 1.5, and after 3 more.
            set.Run("wait 1.5\nscreenshot " + set.File("splash0_" + tag) + "\nwait 3\nscreenshot " +
                        set.File("splash1_" + tag) + "\n",
                    splash);
        }
}

} // namespace Shots
