#include "game/windows/Window.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"
#include "game/windows/BackdropFade.h"

#include <vector>

bool Window::IsShown() const {
    return gameObject->ActiveInHierarchy();
}

void Window::ShowWindow() {
    gameObject->SetActive(true);
    // The labels of a window start only once it is shown: render them before it is drawn.
    std::vector<LocalizedString*> labels;
    gameObject->GetComponentsInChildren(labels);
    for (LocalizedString* label : labels)
        label->Refresh();
}

void Window::HideWindow() {
    gameObject->SetActive(false);
}

void Window::CloseAndResume() {
    AudioManager::Sfx("btn");
    if (Player::player) Player::player->pause = false;
    HideWindow();
}

void Window::StartBackdropFade() {
    auto* backdrop = gameObject->GetComponent<engine::Image>();
    if (!backdrop) return;
    StopAllSequences();
    StartSequence(BackdropFade(*backdrop));
}
