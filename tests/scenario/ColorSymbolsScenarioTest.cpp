// The colour-symbols switch, played through the scripted driver in both options windows: what
// the board and the bar show, what Cancel takes back and what the profile keeps.
#include "game/profile/ColorSymbolsSetting.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;

const std::string kSettle = "wait 2.5\n";
const char* const kNames[] = {"circle", "triangle", "square", "diamond", "star", "cross"};

ScenarioOptions OnChick() {
    ScenarioOptions options;
    options.screen = "game";
    options.seed = 7;
    options.profile = FinishedTutorialProfile(1, 5);
    return options;
}

bool MarkerSet(const json& dump) {
    const json& settings = dump["player"]["settings"];
    return std::find(settings.begin(), settings.end(), game::ColorSymbolsSetting::kMarker) !=
           settings.end();
}

// Every page and every colour button names its symbol, or none shows one.
void ExpectSymbolsShown(const json& dump, bool shown) {
    const json& pages = dump["board"]["pages"];
    ASSERT_GT(pages.size(), 1u);
    for (size_t k = 0; k < pages.size(); ++k)
        EXPECT_EQ(pages[k]["symbol"], shown ? json(kNames[k]) : json(nullptr)) << "page " << k;
    const json& buttons = dump["ui"]["buttons"];
    ASSERT_EQ(buttons.size(), 6u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool colour = i < pages.size();
        EXPECT_EQ(buttons[i]["symbol"], shown && colour ? json(kNames[i]) : json(nullptr))
            << "button " << i;
    }
}

TEST(ColorSymbolsScenario, ThePhoneSwitchShowsThemAtOnceCancelTakesThemBackAndOkKeepsThem) {
    std::string dataDir;
    {
        WindowRun run = WindowRun::Of(OnChick());
        dataDir = run.DataDir();
        ASSERT_EQ(run.Script(kSettle), 0);
        ExpectSymbolsShown(run.Dump(), false);
        ASSERT_EQ(run.Script("click UI/settings\nwait 0.5\nclick Options/colorSymbols\nframes 2\n"),
                  0);
        json dump = run.Dump();
        EXPECT_EQ(dump["windows"]["Options"]["colorSymbols"], true);
        EXPECT_TRUE(MarkerSet(dump));
        ExpectSymbolsShown(dump, true);

        ASSERT_EQ(run.Script("click Options/cancel\nframes 2\n"), 0);
        dump = run.Dump();
        EXPECT_FALSE(MarkerSet(dump));
        ExpectSymbolsShown(dump, false);

        ASSERT_EQ(run.Script("click UI/settings\nwait 0.5\n"), 0);
        EXPECT_EQ(run.Dump()["windows"]["Options"]["colorSymbols"], false);
        ASSERT_EQ(run.Script("click Options/colorSymbols\nclick Options/ok\nwait 0.5\n"), 0);
        EXPECT_TRUE(MarkerSet(run.Dump()));
    }
    // The profile file keeps the marker in its settings list, and the next start reads it.
    ScenarioOptions again = OnChick();
    again.dataDir = dataDir;
    again.profile.reset();
    WindowRun next = WindowRun::Of(again);
    ASSERT_EQ(next.Script(kSettle), 0);
    const json dump = next.Dump();
    EXPECT_EQ(dump["player"]["settings"].size(), 1u);
    EXPECT_TRUE(MarkerSet(dump));
    ExpectSymbolsShown(dump, true);
}

TEST(ColorSymbolsScenario, TheDesktopSwitchAndThePhoneOneSwitchTheSameMarker) {
    ScenarioOptions options = OnChick();
    options.variant = "desktop";
    options.screen = "menu";
    options.width = 1366;
    options.height = 768;
    WindowRun run = WindowRun::Of(options);
    ASSERT_EQ(run.Script("wait 2\nclick MainMenu/options\nwait 1\n"), 0);
    EXPECT_EQ(run.Dump()["windows"]["OptionsPC"]["colorsymbols"], false);
    ASSERT_EQ(run.Script("click OptionsPC/colorsymbols\nframes 1\n"), 0);
    json dump = run.Dump();
    EXPECT_TRUE(MarkerSet(dump));
    EXPECT_EQ(dump["windows"]["OptionsPC"]["colorsymbols"], true);

    ASSERT_EQ(run.Script("click OptionsPC/moreoptions\nwait 0.5\n"), 0);
    EXPECT_EQ(run.Dump()["windows"]["Options"]["colorSymbols"], true);
    ASSERT_EQ(run.Script("click Options/colorSymbols\nclick Options/ok\nframes 2\n"), 0);
    dump = run.Dump();
    EXPECT_FALSE(MarkerSet(dump));
    EXPECT_EQ(dump["windows"]["OptionsPC"]["colorsymbols"], false) << "it follows the other";
    ASSERT_EQ(run.Script("click OptionsPC/close\nwait 1\n"), 0);
    EXPECT_FALSE(MarkerSet(run.Dump()));
}

} // namespace
