/*
 * Checks the two option windows: Options, which edits the profile's cover, difficulty and
 * language, and OptionsPC, which holds the volumes and desktop switches. Choices in Options act on
 * the profile at once; Cancel puts back cover and difficulty as they were at the last opening,
 * while OK keeps them and asks for a save. Volumes also act at once, but reach the settings file
 * only when OptionsPC closes. Each test works in its own temporary data folder, so no stored
 * settings carry over.
 */
#include "game/windows/Options.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"
#include "game/profile/Settings.h"
#include "game/windows/OptionsPC.h"
#include "game/windows/WindowsFixture.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace game;

namespace {

using engine::AudioSystem;

class OptionsTest : public WindowsFixture {
protected:
    void SetUp() override {
        // A random name keeps test processes that run at the same time out of each other's folder.
        std::mt19937 name{std::random_device{}()};
        folder =
            (std::filesystem::temp_directory_path() / ("huegrid-options-" + std::to_string(name())))
                .string();
        std::filesystem::create_directories(folder);
        // Set before the base SetUp, so that anything read or written while the screen opens
        // already uses the empty folder.
        engine::Assets::SetDataFolder(folder);
        WindowsFixture::SetUp();
    }
    void TearDown() override {
        // The base goes first, so the windows and settings are finished with the folder before it
        // is removed.
        WindowsFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    static Options& Window() { return *Options::wnd; }
    static Player& Profile() { return *Player::player; }
    // The index of the one mark shown; -1 when none is, -2 when several are.
    static int ShownMark(const std::vector<engine::GameObject*>& marks) {
        // The first shown mark stores its index and a further one turns the result into -2, which
        // no later mark can change. Marks 1 and 3 shown give 1, then -2.
        int shown = -1;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->ActiveInHierarchy()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // Looks the key up in the language current at the time of the call, so expected texts follow a
    // change made earlier in the test.
    static std::string Text(const std::string& key) {
        return LocalizedString::Localize(key, false);
    }
    // The name must belong to a child that carries a Slider, because neither lookup is checked.
    static engine::Slider& SliderNamed(const std::string& name) {
        return *OptionsPC::wnd->gameObject->Find(name)->GetComponent<engine::Slider>();
    }
    static engine::Button& ButtonNamed(const std::string& name) {
        return *OptionsPC::wnd->gameObject->Find(name)->GetComponent<engine::Button>();
    }
    // Presses and releases on the slider's track at a share of its length from the left.
    static void TapTrack(engine::Slider& slider, float share) {
        // LocalRect fills both values in the slider's own space, and Press expects root
        // coordinates, hence the conversion. On a track 200 wide, a share of 0.25 taps 50 from the
        // left edge, halfway up.
        engine::Vector2 lowerLeft, size;
        slider.gameObject->LocalRect(lowerLeft, size);
        const engine::Vector2 at = slider.gameObject->LocalToRoot().Apply(
            lowerLeft + engine::Vector2{size.x * share, size.y / 2});
        Press(at);
        Release(at);
    }

    std::string folder;
};

TEST_F(OptionsTest, OpeningMarksTheProfilesChoicesAndPauses) {
    Profile().cover = 5;
    Profile().hard = 0;
    Profile().lang = "de";
    Window().Show();
    EXPECT_TRUE(Window().IsShown());
    EXPECT_TRUE(Profile().pause);
    EXPECT_EQ(ShownMark(Window().selection), 5);
    // The marks stand in the order of the language icons, in which German has index 1.
    EXPECT_EQ(ShownMark(Window().langSelection), 1);
    EXPECT_EQ(ShownMark(Window().checkers), 0);
    EXPECT_EQ(Window().message->text, Text("easydesc"));
    // Without this check, a missing translation that came back as its own key would satisfy the
    // comparison above.
    EXPECT_NE(Window().message->text, "easydesc");
}

TEST_F(OptionsTest, TheLayoutOffersEveryCoverLanguageAndDifficulty) {
    // Covers may grow in number, but the tests here use indices up to 5. Each cover needs its
    // mark, since the two lists are matched by index.
    EXPECT_GE(Window().covers.size(), 6u);
    EXPECT_EQ(Window().covers.size(), Window().selection.size());
    EXPECT_EQ(Window().langIcons.size(), 7u);
    EXPECT_EQ(Window().langSelection.size(), 7u);
    EXPECT_EQ(Window().checkbox.size(), 2u);
    EXPECT_EQ(Window().checkers.size(), 2u);
}

TEST_F(OptionsTest, EachChoiceSetsTheProfileAndMovesItsMarkAtOnce) {
    // Fixed to English because the description below is compared with its English wording.
    Profile().lang = "en";
    Window().Show();
    Tap(*Window().covers[2]);
    EXPECT_EQ(Profile().cover, 2);
    EXPECT_EQ(ShownMark(Window().selection), 2);

    Tap(*Window().checkbox[1]);
    EXPECT_EQ(Profile().hard, 1);
    EXPECT_EQ(ShownMark(Window().checkers), 1);
    // The description follows in the frame of the choice.
    EXPECT_EQ(Window().message->text,
              "Numbers are crossed out only when you have filled in the row or the column.");

    Tap(*Window().langIcons[2]);
    EXPECT_EQ(Profile().lang, "fr");
    EXPECT_EQ(ShownMark(Window().langSelection), 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"btn", "btn", "btn"}));
}

TEST_F(OptionsTest, ChangingTheLanguageSwitchesEveryTextOfTheWindow) {
    Profile().lang = "en";
    Window().Show();
    Tap(*Window().langIcons[5]);
    // Gives the captions one frame to follow the new language before they are read.
    RunFrames(1);
    const auto caption = [](engine::Button& button) {
        return button.gameObject->GetComponentInChildren<engine::Text>()->text;
    };
    EXPECT_EQ(caption(*Window().cancel), "キャンセル");
    EXPECT_EQ(caption(*Window().checkbox[1]), "上級");
    EXPECT_EQ(Window().gameObject->Find("tilecoverText")->GetComponent<engine::Text>()->text,
              "タイルの柄を選択");
    EXPECT_EQ(Window().message->text, Text("easydesc"));
    // Proves that the text really left English; the comparison above would also hold if the lookup
    // itself still answered in English.
    EXPECT_NE(Window().message->text, "Numbers are crossed one by one while you are filling "
                                      "the row or the column.");
}

TEST_F(OptionsTest, CancelRestoresCoverAndDifficultyButKeepsTheLanguage) {
    Profile().cover = 5;
    Profile().hard = 0;
    Profile().lang = "en";
    // Cleared first, so that a save request after Cancel could only come from this window.
    Profile().needSave = false;
    Window().Show();
    Tap(*Window().covers[1]);
    Tap(*Window().checkbox[1]);
    Tap(*Window().langIcons[2]);
    Tap(*Window().cancel);
    EXPECT_FALSE(Window().IsShown());
    EXPECT_EQ(Profile().cover, 5);
    EXPECT_EQ(Profile().hard, 0);
    // Language is the one choice Cancel does not take back.
    EXPECT_EQ(Profile().lang, "fr");
    EXPECT_FALSE(Profile().pause);
    EXPECT_FALSE(Profile().needSave);

    // The restored difficulty must also reach the mark and the description, not just the profile.
    Window().Show();
    EXPECT_EQ(ShownMark(Window().checkers), 0);
    EXPECT_EQ(Window().message->text, Text("easydesc"));
}

TEST_F(OptionsTest, CancelAfterSeveralOpeningsClicksOnceAndRestoresTheLastOpening) {
    Profile().cover = 5;
    Profile().hard = 0;
    Window().Show();
    // Changed while the window is open, so the next Show has to record 3 and 1 as the values to
    // return to. Cancel must not fall back to 5 and 0 from the first opening.
    Profile().cover = 3;
    Profile().hard = 1;
    Window().Show();
    Window().Show();
    engine::AudioSystem::ClearRecord();
    Tap(*Window().covers[0]);
    // Drops the sound of the cover tap, so the single click expected below belongs to Cancel; a
    // listener added at each opening would play it more than once.
    engine::AudioSystem::ClearRecord();
    Tap(*Window().cancel);
    EXPECT_EQ(Profile().cover, 3);
    EXPECT_EQ(Profile().hard, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"btn"});
}

TEST_F(OptionsTest, OkRunsTheActionFirstThenKeepsTheChoicesAndSavesTheProfile) {
    Profile().cover = 5;
    Profile().needSave = false;
    // One entry is added per run, so the comparison with a single true proves both that the action
    // ran once and that the window was still open.
    std::vector<bool> shownDuringAction;
    Window().Show([&] { shownDuringAction.push_back(Window().IsShown()); });
    Tap(*Window().covers[4]);
    Window().ok->Click(); // without a frame: the profile would take needSave at once
    EXPECT_EQ(shownDuringAction, std::vector<bool>{true});
    EXPECT_FALSE(Window().IsShown());
    EXPECT_EQ(Profile().cover, 4);
    EXPECT_TRUE(Profile().needSave);
    EXPECT_FALSE(Profile().pause);
}

TEST_F(OptionsTest, NothingBehindTheOptionsCanBePressed) {
    Window().Show();
    Tap(*behind);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(OptionsTest, TheDesktopSlidersStartAtTheDefaultVolumesWithoutASettingsFile) {
    // The data folder is new and holds no settings file, so the sliders can only show the
    // defaults.
    OptionsPC::wnd->Show();
    EXPECT_TRUE(Profile().pause);
    EXPECT_FLOAT_EQ(SliderNamed("soundvolume").Value(), 1.0f);
    EXPECT_FLOAT_EQ(SliderNamed("musicvolume").Value(), 0.3f);
    EXPECT_TRUE(OptionsPC::wnd->gameObject->Find("fullscreen")->ActiveSelf());
    EXPECT_FALSE(
        OptionsPC::wnd->gameObject->Find("fullscreen")->GetComponent<engine::Toggle>()->isOn)
        << "a headless run has no full screen";
    EXPECT_FALSE(OptionsPC::wnd->gameObject->Find("customcursor")->ActiveSelf());
}

TEST_F(OptionsTest, EachVolumeFollowsItsSliderAtOnceAndSurvivesARestart) {
    struct Case {
        std::string slider;
        // A pointer to member lets one loop read and write either volume in Settings.
        float Settings::*field;
        AudioSystem::Group group;
        float share;
    };
    const std::vector<Case> cases{
        {"soundvolume", &Settings::sound, AudioSystem::Group::Effects, 0.25f},
        {"musicvolume", &Settings::music, AudioSystem::Group::Music, 0.75f},
    };
    for (const Case& c : cases) {
        OptionsPC::wnd->Show();
        RunFrames(20); // fully open
        TapTrack(SliderNamed(c.slider), c.share);
        // A press on the track lands only roughly at the wanted share, hence the tolerance. The
        // setting and the audio group are checked apart, because the slider has to reach both.
        EXPECT_NEAR(Settings::settings->*c.field, c.share, 0.02f) << c.slider;
        EXPECT_NEAR(AudioSystem::GroupVolume(c.group), c.share, 0.02f) << c.slider;
        // Moving the slider must not write the file; closing the window does.
        EXPECT_FALSE(std::filesystem::exists(Settings::FilePath())) << c.slider;

        Tap(ButtonNamed("close"));
        EXPECT_FALSE(Profile().pause) << c.slider;
        EXPECT_TRUE(std::filesystem::exists(Settings::FilePath())) << c.slider;
        // The pause ends with the press, but the window stays shown while it closes, so it is
        // checked only after these frames.
        RunFrames(20);
        EXPECT_FALSE(OptionsPC::wnd->IsShown()) << c.slider;

        const float stored = Settings::settings->*c.field;
        // Both values are overwritten so that Load has something to correct. If it restored only
        // the field, the audio group would stay at 1 and the second comparison would fail.
        Settings::settings->*c.field = 1;
        AudioSystem::SetGroupVolume(c.group, 1);
        Settings::settings->Load();
        EXPECT_FLOAT_EQ(Settings::settings->*c.field, stored) << c.slider;
        EXPECT_FLOAT_EQ(AudioSystem::GroupVolume(c.group), stored) << c.slider;
        // Otherwise the next case would find this file when it checks that moving the slider
        // writes none.
        std::filesystem::remove(Settings::FilePath());
    }
}

TEST_F(OptionsTest, MoreOptionsOpensTheProfileOptionsAboveTheDesktopWindow) {
    OptionsPC::wnd->Show();
    RunFrames(20);
    // The desktop window stays open underneath, so two windows now share the one pause flag and
    // the first to close clears it.
    Tap(ButtonNamed("moreoptions"));
    EXPECT_TRUE(Window().IsShown());
    Tap(*Window().ok);
    // The profile window ends the pause although the desktop window is still open.
    EXPECT_TRUE(OptionsPC::wnd->IsShown());
    EXPECT_FALSE(Profile().pause);
    // Closing the desktop window must still work with the pause already ended.
    Tap(ButtonNamed("close"));
    RunFrames(20);
    EXPECT_FALSE(OptionsPC::wnd->IsShown());
}

} // namespace
