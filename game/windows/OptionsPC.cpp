#include "game/windows/OptionsPC.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"
#include "game/profile/Settings.h"
#include "game/windows/Options.h"

namespace game {

namespace {
// Null both when no object has the name and when the object lacks the control, so callers need a
// single test.
template <typename Control> Control* FindControl(engine::GameObject& window, const char* name) {
    engine::GameObject* object = window.Find(name);
    return object ? object->GetComponent<Control>() : nullptr;
}
} // namespace

void OptionsPC::Start() {
    TakeSlot();
    HideWindow();
    soundVolume = FindControl<engine::Slider>(*gameObject, "soundvolume");
    musicVolume = FindControl<engine::Slider>(*gameObject, "musicvolume");
    fullscreen = FindControl<engine::Toggle>(*gameObject, "fullscreen");
    customCursor = FindControl<engine::Toggle>(*gameObject, "customcursor");
    colorSymbols = FindControl<engine::Toggle>(*gameObject, "colorsymbols");
    if (auto* closeButton = FindControl<engine::Button>(*gameObject, "close"))
        closeButton->AddListener([this] { OK(); });
    if (customCursor) {
        customCursor->AddValueChangedListener([](bool on) {
            AudioManager::Sfx("btn");
            // The engine draws no picture cursor yet; off always means the system's own.
            if (!on) engine::Platform::ResetCursor();
        });
        customCursor->gameObject->SetActive(false);
    }
    if (auto* more = FindControl<engine::Button>(*gameObject, "moreoptions"))
        more->AddListener([] {
            if (Options::wnd) Options::wnd->Show();
        });
    if (fullscreen)
        fullscreen->AddValueChangedListener([](bool on) {
            AudioManager::Sfx("btn");
            engine::Platform::SetFullscreen(on);
        });
    if (colorSymbols)
        colorSymbols->AddValueChangedListener([](bool on) {
            AudioManager::Sfx("btn");
            if (Player::player) ColorSymbolsSetting::Set(*Player::player, on);
        });
}

// The values are set without notifying: otherwise opening the window would run the toggle's
// listener, which clicks and switches the screen mode.
void OptionsPC::Show() {
    PopOpen();
    if (Player::player) Player::player->pause = true;
    const Settings* settings = Settings::settings;
    if (!settings) return;
    // F11 switches too: the toggle shows what the window is now.
    if (fullscreen) fullscreen->SetIsOnWithoutNotify(engine::Platform::Fullscreen());
    if (soundVolume) soundVolume->SetValueWithoutNotify(settings->sound);
    if (musicVolume) musicVolume->SetValueWithoutNotify(settings->music);
}

void OptionsPC::Update() {
    // The profile's options window, opened over this one, switches the symbols too.
    if (colorSymbols && Player::player)
        colorSymbols->SetIsOnWithoutNotify(ColorSymbolsSetting::On(*Player::player));
    if (Settings* settings = Settings::settings) {
        const float sound = soundVolume ? soundVolume->Value() : settings->sound;
        const float music = musicVolume ? musicVolume->Value() : settings->music;
        // The effects and the music follow their sliders while they move.
        if (sound != settings->sound || music != settings->music) {
            settings->sound = sound;
            settings->music = music;
            settings->ApplyVolumes();
        }
    }
    PopWindow::Update();
}

// Setting close only starts the shrinking, so the window is still visible for a moment after the
// pause has ended. The volumes need no reading here, since Update has already put them into the
// settings.
void OptionsPC::OK() {
    AudioManager::Sfx("btn");
    close = true;
    if (Settings* settings = Settings::settings) {
        if (fullscreen) settings->fullscreen = fullscreen->isOn;
        if (customCursor) settings->customcursor = customCursor->isOn;
        settings->Save();
    }
    if (Player::player) {
        Player::player->needSave = true;
        Player::player->pause = false;
    }
}

} // namespace game
