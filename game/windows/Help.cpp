#include "game/windows/Help.h"

#include "engine/core/ObjectMap.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"

void Help::Start() {
    wnd = this;
    HideWindow();
    ok->AddListener([this] {
        AudioManager::Sfx("btn");
        HideWindow();
    });
}

void Help::OnDestroy() {
    if (wnd == this) wnd = nullptr;
}

void Help::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(ok);
}

void Help::Show() {
    ShowWindow();
}
