#include "game/menus/MenuMobile.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/content/StorePage.h"
#include "game/menus/Roads.h"
#include "game/menus/SoundModeButton.h"
#include "game/profile/Player.h"
#include "game/windows/Bank.h"
#include "game/windows/Help.h"
#include "game/windows/Options.h"

#include <functional>

namespace game {

namespace {

void OnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // The action is moved into the listener, which outlives this call.
    button->AddListener([action = std::move(action)] {
        AudioManager::Sfx("btn");
        action();
    });
}

} // namespace

// Adds up the stars over the volumes whose orvane flag matches: two volumes of 10 levels give 60
// possible, and with 7 stars won the text is "7/60". Without a matching volume it is "0/0".
std::string MenuMobile::GameStars(bool orvane) {
    const Player& player = *Player::player;
    int won = 0, possible = 0;
    for (const DataTypes::Volumes& row : Data::volumes().ToArray()) {
        if (row.orvane != orvane) continue;
        for (int l = 1; l <= row.count; ++l) {
            const int stars = player.GetLevelStars(LevelNames::LevelId(row.id, l));
            if (stars >= 0) won += stars; // levels only unlocked count nothing
        }
        possible += 3 * row.count;
    }
    return std::to_string(won) + "/" + std::to_string(possible);
}

void MenuMobile::Start() {
    OnClick(review, [] { engine::Platform::OpenUrl(kStorePageUrl); });
    OnClick(sound, [this] { musicStateShow = SoundModeButton::Press(musicState); });
    OnClick(addMoreCoins, [] {
        if (Bank::wnd) Bank::wnd->Show();
    });
    OnClick(help, [] {
        if (Help::wnd) Help::wnd->Show();
    });
    OnClick(settings, [] {
        if (Options::wnd) Options::wnd->Show();
    });
    if (game1) game1->AddListener([this] { Enter(false); });
    if (game2) game2->AddListener([this] { Enter(true); });
    // The "game" screen opens on the level browser from here.
    Roads::ShowBrowser();
    if (solved1) solved1->text = GameStars(false);
    if (solved2) solved2->text = GameStars(true);
}

void MenuMobile::Enter(bool orvane) {
    Player& player = *Player::player;
    player.orvane = orvane;
    // The choice of game is part of the profile.
    player.needSave = true;
    Roads::ShowBrowser();
    Roads::ToGame(*this);
}

void MenuMobile::Update() {
    SoundModeButton::Tick(musicState, musicStateShow);
    // Read anew each frame, so coins gained while a window is open show at once.
    if (coins) coins->text = std::to_string(Player::player->gold);
}

} // namespace game
