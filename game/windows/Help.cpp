#include "game/windows/Help.h"

#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"

namespace game {

void Help::Start() {
    TakeSlot();
    HideWindow();
    // Added once here, so Show has no listeners to rebind.
    ok->AddListener([this] {
        AudioManager::Sfx("btn");
        HideWindow();
    });
}

void Help::Show() {
    ShowWindow();
}

} // namespace game
