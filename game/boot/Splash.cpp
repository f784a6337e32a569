#include "game/boot/Splash.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/profile/Player.h"
#include "game/profile/Settings.h"
#include "game/windows/Fader.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kPictureSeconds = 3;
constexpr float kFadeSeconds = 1;
constexpr float kArrivalPoll = 0.05f;
constexpr int kPictures = 2;
} // namespace

engine::Sequence Splash::LoadSprite(std::string filename, PictureCallback fnc) {
    const std::string file = engine::Assets::SuppliedFolder() + "/" + filename;
    // A local file is read at once; one frame stands for the request's completion. A file on
    // its way (a browser fetches it) completes the request when it arrives.
    co_await engine::NextFrame();
    while (engine::Assets::OnItsWay(file)) {
        engine::Assets::Want(file);
        co_await engine::WaitSeconds{kArrivalPoll};
    }
    std::shared_ptr<engine::Picture> picture = engine::Assets::RequestPicture("file://" + file);
    if (fnc) fnc(std::move(picture));
}

void Splash::LoadNextSplash() {
    StartSequence(LoadSprite("splash" + std::to_string(splashid) + ".jpg", [this](auto picture) {
        splash->sprite = picture;
        t = splashid == 0 && firstShown ? kFadeSeconds : 0;
        if (!picture) Finish();
        if (Settings::settings && Settings::settings->menuVisited) gameObject->SetActive(false);
    }));
}

void Splash::Finish() {
    gameObject->SetActive(false);
    if (Fader::fader && Fader::fader->cg) Fader::fader->cg->alpha = 1;
    if (Settings::settings) Settings::settings->menuVisited = true;
    // Only a pause made by Start is lifted, so a game that was already paused stays paused.
    if (pausedGame && Player::player) Player::player->pause = false;
    pausedGame = false;
}

void Splash::Start() {
    splash = gameObject->GetComponent<engine::Image>();
    splash->color = engine::Color::Black();
    t = 0;
    splashid = 0;
    gameObject->SetActive(false);
    if (!startAtOnce || !Settings::settings || Settings::settings->menuVisited) return;
    gameObject->SetActive(true);
    // Nothing beneath answers keys while the pictures cover it; Escape only skips.
    if (Player::player && !Player::player->pause) {
        Player::player->pause = true;
        pausedGame = true;
    }
    LoadNextSplash();
}

float Splash::Brightness() const {
    return splash ? splash->color.r : 0;
}

void Splash::Update() {
    if (engine::Input::AnyKeyPressed()) skip = true;
    if (!splash->sprite) return;
    float next = t + engine::Time::deltaTime;
    if (skip) next = std::max(next, kPictureSeconds);
    float b = next > 2 ? kPictureSeconds - next : std::min(next, kFadeSeconds);
    if (t < kPictureSeconds && next >= kPictureSeconds) {
        splash->sprite = nullptr;
        splash->ForgetCopies();
        next = 0;
        skip = false;
        ++splashid;
        if (splashid >= kPictures)
            Finish();
        else
            LoadNextSplash();
        b = 0;
    }
    t = next;
    splash->color = {b, b, b, 1};
}

} // namespace game
