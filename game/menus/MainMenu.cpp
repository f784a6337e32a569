#include "game/menus/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/content/LocalizedString.h"
#include "game/menus/Profiles.h"
#include "game/menus/Roads.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/Settings.h"
#include "game/windows/MessageBox.h"
#include "game/windows/OptionsPC.h"

namespace game {

namespace {

engine::Button* ButtonAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void PlayMenuMusic() {
    if (MusicManager::manager) MusicManager::manager->PlayMusic("menu");
}

} // namespace

void MainMenu::AskToQuit() {
    AudioManager::Sfx("btn");
    if (MessageBox::wnd) MessageBox::wnd->Show("quittext", true, [] { engine::Platform::Quit(); });
}

void MainMenu::Start() {
    PlayMenuMusic();
    if (auto* play = ButtonAt(*gameObject, "play")) play->AddListener([this] { Play(); });
    if (auto* quit = ButtonAt(*gameObject, "quit")) {
        quit->AddListener(AskToQuit);
        // The button stays hidden; Escape in Update still reaches AskToQuit.
        quit->gameObject->SetActive(false);
    }
    if (auto* options = ButtonAt(*gameObject, "options"))
        options->AddListener([] {
            AudioManager::Sfx("btn");
            if (OptionsPC::wnd) OptionsPC::wnd->Show();
        });
    if (auto* profiles = ButtonAt(*gameObject, "profiles"))
        profiles->AddListener([] {
            AudioManager::Sfx("btn");
            if (Profiles::wnd) Profiles::wnd->Show();
        });
    if (engine::GameObject* label = gameObject->Find("profiles/profile"))
        profile = label->GetComponent<engine::Text>();
    // -2 equals neither a slot nor the -1 of a device without a profile, so the next Update with a
    // slot loads it and fills the label.
    prevProfile = -2;
    if (profile) profile->text.clear();
}

void MainMenu::Update() {
    Player& player = *Player::player;
    Settings& settings = *Settings::settings;
    if (!player.pause && engine::Input::EscapePressed()) AskToQuit();
    PlayMenuMusic();
    if (settings.profile != prevProfile && settings.profile != -1) {
        prevProfile = settings.profile;
        HoldSelectedProfile();
    }
    // The label follows the record: a profile made again in the same slot has a new name.
    if (profile && prevProfile != -2) {
        const std::string welcome =
            LocalizedString::Localize("welcome", false) + " " + player.name.value_or("");
        if (profile->text != welcome) profile->text = welcome;
    }
    if (settings.profile == -1) {
        // The first start on this device: the player in slot 0, made now unless a profile is
        // there already (the settings file was lost, or the phone build wrote none).
        settings.profile = 0;
        HoldSelectedProfile();
        settings.Save();
    }
}

void MainMenu::HoldSelectedProfile() {
    Player& player = *Player::player;
    const int32_t slot = Settings::settings->profile;
    if (player.id == slot && ProfileStore::Read(slot)) return;
    // A selected slot always holds a profile: one whose file is gone is made afresh.
    if (!player.LoadSlot(slot))
        player.Create(slot, LocalizedString::Localize("defaultplayer", false));
}

void MainMenu::Play() {
    AudioManager::Sfx("btn");
    Player& player = *Player::player;
    HoldSelectedProfile();
    if (!player.HasSetting("gamestart")) {
        player.AddSetting("gamestart");
        Roads::ShowBoard();
        if (!cheatName.empty() && player.name == cheatName) {
            player.stars = 100;
            player.gold = 10000;
        }
        player.needSave = true;
    }
    Roads::ToGame(*this);
}

} // namespace game
