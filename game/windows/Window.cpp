#include "game/windows/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"
#include "game/windows/BackdropFade.h"

#include <algorithm>
#include <vector>

namespace game {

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

void Window::Update() {
    if (HoldsPause() && Player::player) Player::player->pause = true;
}

void Window::OnDestroy() {
    if (IsShown() && Player::player) Player::player->pause = false;
}

void Window::CloseAndResume() {
    AudioManager::Sfx("btn");
    HideWindow();
    // Cleared for a frame, the pause would let the clock gain that frame and the bar open the
    // revive window a second time before the window beneath holds the pause again.
    if (Player::player) Player::player->pause = AnotherHoldsThePause();
}

bool Window::AnotherHoldsThePause() {
    std::vector<Window*> shown;
    engine::Scene::Root().GetComponentsInChildren(shown);
    return std::any_of(shown.begin(), shown.end(),
                       [](const Window* window) { return window->HoldsPause(); });
}

void Window::StartBackdropFade() {
    auto* backdrop = gameObject->GetComponent<engine::Image>();
    if (!backdrop) return;
    StopAllSequences();
    StartSequence(BackdropFade(*backdrop));
}

} // namespace game
