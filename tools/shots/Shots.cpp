/*
 * Prepares scenario runs and tallies those ending with nonzero status, so one failure doesn't stop
 * the rest.
 */
#include "Shots.h"

namespace Shots {

std::string ProfileLanguage(const std::string& lang) {
    return lang == "ja" ? "jp" : lang == "zh" ? "ch" : lang;
}

ScenarioOptions On(const Window& window, const std::string& lang, int vol, int lvl) {
    ScenarioOptions options;
    options.width = window.w;
    options.height = window.h;
    options.lang = lang;
    options.seed = 3;
    game::PlayerData profile = FinishedTutorialProfile(vol, lvl);
    // For "ja" the profile holds "jp" while options.lang stays "ja"; "fr" is the same in both.
    profile.lang = ProfileLanguage(lang);
    options.profile = profile;
    return options;
}

ScenarioResult Set::Run(const std::string& script, const ScenarioOptions& options) {
    ScenarioResult result = RunScenario(script, options);
    // The failed result is still returned, so callers reading its dump must allow for that.
    if (result.status != 0) ++failures;
    return result;
}

} // namespace Shots
