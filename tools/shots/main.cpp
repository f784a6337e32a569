// shots OUTDIR: takes the review screenshots of the game screen (tall phone and wide desktop
// windows, every language, a level in play, a solved level, an open window) into OUTDIR.
#include "scenario/ScenarioFixture.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

struct Window {
    const char* name;
    int w, h;
};
constexpr Window kWindows[] = {{"tall", 720, 1280}, {"wide", 1366, 768}};
constexpr const char* kLanguages[] = {"en", "ja", "es", "zh", "fr", "de", "pt"};

ScenarioOptions On(const Window& window, const char* lang, int vol, int lvl) {
    ScenarioOptions options;
    options.width = window.w;
    options.height = window.h;
    options.lang = lang;
    options.seed = 3;
    PlayerData profile = FinishedTutorialProfile(vol, lvl);
    profile.lang = lang == std::string("ja") ? "jp" : lang == std::string("zh") ? "ch" : lang;
    options.profile = profile;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::puts(
            "usage: shots OUTDIR\n  writes the review screenshots of the game screen into OUTDIR");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    auto file = [&](const std::string& name) { return (out / (name + ".png")).string(); };
    int failures = 0;
    auto run = [&](const std::string& script, const ScenarioOptions& options) {
        const ScenarioResult result = RunScenario(script, options);
        if (result.status != 0) ++failures;
        return result;
    };

    for (const Window& window : kWindows) {
        // A large level of six colours in play: part of its first colour painted, a line marked
        // empty with the right button and one mistake.
        const ScenarioOptions large = On(window, "en", 21, 10);
        const ScenarioResult fresh = run("wait 3\n", large);
        std::istringstream taps(SolvingTaps(fresh.dump["board"]));
        std::string some, line;
        for (int i = 0; i < 40 && std::getline(taps, line); ++i) some += line + "\n";
        run("wait 3\n" + some + "drag 0 23 6 23 right\ncell 23 23\nwait 1\nscreenshot " +
                file(std::string("play_") + window.name) + "\n",
            large);
        for (const char* lang : kLanguages) {
            const std::string tag = std::string(window.name) + "_" + lang;
            // A solved level with its title, then the quit question in that language.
            const ScenarioOptions options = On(window, lang, 9, 2);
            const ScenarioResult opened = run("wait 3\n", options);
            run("wait 3\n" + SolvingTaps(opened.dump["board"]) + "wait 2\nscreenshot " +
                    file("solved_" + tag) + "\nkey escape\nwait 1.5\nscreenshot " +
                    file("quit_" + tag) + "\n",
                options);
        }
    }
    std::printf("screenshots in %s, %d runs failed\n", out.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
