#include "game/board/Pavlon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardLayout.h"
#include "game/content/GameVolumes.h"
#include "game/menus/Roads.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"

#include <algorithm>
#include <cmath>

namespace game {

// The bar's layout tells the board how much room it takes.
void Pavlon::AdoptLayout(const engine::Component& before, const engine::Component& after) {
    const auto& b = static_cast<const Pavlon&>(before);
    const auto& a = static_cast<const Pavlon&>(after);
    // Copies the value only if the two layouts differ in it, so a keepClear changed in the
    // meantime survives a layout that leaves it alone.
    if (!(b.keepClear == a.keepClear)) keepClear = a.keepClear;
}

void Pavlon::Start() {
    if (coin) coin->SetActive(false);
    PrepareTutorial();
    if (UICanvasGroup)
        UICanvasGroup->alpha =
            Player::player->tutorial == TutorialProgress::kFinished ? 1.0f : 0.0f;
    cover = puzzle.hard = puzzle.activeColor = nextVol = nextLvl = -1;
    t = 1;
    HideCounter();
    for (engine::GameObject* templ : {cell, number, back, hint})
        if (templ) templ->SetActive(false);
    AttachWinButtons();
    Player& player = *Player::player;
    if (player.vol == 0) {
        engine::UsageStats::Event("game_start");
        engine::UsageStats::Event("tutorial_start");
        player.vol = FirstVolumeOf(player.orvane);
        player.lvl = 1;
    }
    StartSequence(LoadLevel(player.vol, player.lvl));
}

void Pavlon::Reload() {
    Player::player->depletedLifes = 0;
    reload = true;
    // Pointing the request back at the current level also drops a pending request for another one.
    nextVol = vol;
    nextLvl = lvl;
}

void Pavlon::LoadNextLevel(int v, int l) {
    nextVol = v;
    nextLvl = l;
}

void Pavlon::Update() {
    RunTutorial();
    if (Player::player->hard != puzzle.hard && !loading) {
        puzzle.hard = Player::player->hard;
        UpdateField(true);
    }
    if (hint && hint->ActiveSelf()) {
        const float s = 1 + std::fabs(0.2f * std::sin(2 * engine::Time::fixedTime));
        hint->localScale = {s, s};
    }
    UpdateCover();
    UpdateSymbols();
    const float fit = LayOut();
    if (loadingBar) {
        const bool turning = t == 1 && loading;
        loadingBar->SetActive(turning);
        if (turning) loadingBar->localRotation = -30 * engine::Time::fixedTime;
    }
    const bool won = !colors.empty() && puzzle.completeColors->size() == colors.size();
    if (won) RunWinSequence();
    ChangeLevelAndClock();
    const float swell = fit * (1 + 0.3f * std::sin(3.14159265f * win) - 0.5f * win);
    gameObject->localScale = {swell, swell};
    // Once the board has its size for this frame: what of the win display it leaves free.
    if (won) RevealWinDisplay();
    CrossFadeBackground();
}

float Pavlon::Fit() const {
    return BoardLayout::Fit(Shape(), engine::Scene::ScreenSize(), keepClear, win);
}

float Pavlon::LayOut() {
    if (win > 0) boardZoom.Reset(); // a solved picture is shown whole
    placement = boardZoom.Place(ZoomFrame(Fit()));
    const float slide = t * engine::Scene::ScreenSize().y;
    gameObject->localPosition = placement.position + engine::Vector2{slide, 0};
    ShowZoomLayers();
    return placement.scale;
}

void Pavlon::ChangeLevelAndClock() {
    Player& player = *Player::player;
    const float dt = engine::Time::deltaTime;
    const bool browser = Roads::BrowserInFront();
    if (nextLvl != lvl || nextVol != vol || reload || browser) {
        t += dt;
        if (t > 1) {
            t = 1;
            // A request made during a build waits for it: two builds never run at once.
            if (!browser && !buildRunning) {
                player.currentLevel = nullptr;
                player.clr = 0;
                player.completeColors = nullptr;
                StartSequence(LoadLevel(nextVol, nextLvl));
            }
        }
        return;
    }
    if (!loading) t -= dt;
    if (t < 0) {
        t = 0;
        if (!player.pause && puzzle.completeColors->size() < colors.size()) time += dt;
    }
}

bool Pavlon::LevelInProgress() const {
    return arePlaying && puzzle.completeColors->size() < colors.size();
}

void Pavlon::CrossFadeBackground() {
    if (!background2) return;
    const float a = background2->color.a;
    if (a >= 1) return;
    const float next = a + engine::Time::deltaTime;
    if (next >= 1 && background1) background1->sprite = background2->sprite;
    background2->color.a = next;
}

void Pavlon::FieldScreenRect(float& left, float& bottom, float& width, float& height) const {
    left = bottom = width = height = 0;
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!field || !renderer) return;
    const engine::Affine m = field->LocalToRoot();
    const engine::Vector2 size = field->Size();
    const float k = renderer->PixelsPerUnit();
    // The length of each transformed axis is its scale whatever the rotation: (3, 4) gives 5.
    const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    const engine::Vector2 centre = renderer->UnitsToPixels(m.Apply({0, 0}));
    width = size.x * scaleX * k;
    height = size.y * scaleY * k;
    left = centre.x - width / 2;
    // The centre's y counts downwards and is flipped here: 1000 pixels high, centre 300 and height
    // 200 give 700 - 100 = 600.
    bottom = (renderer->PixelHeight() - centre.y) - height / 2;
}

} // namespace game
