#include "game/board/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/board/RootSpace.h"
#include "game/profile/Player.h"

#include <cmath>

namespace game {

void Coin::Start() {
    img = gameObject->GetComponent<engine::Image>();
}

void Coin::Update() {
    FlyTowardsTarget();
    Animate();
    // Without a counter to fly to, the coin counts at once rather than being lost.
    if (!target) {
        Arrive();
        return;
    }
    const engine::Vector2 gap = RootSpace::PositionOf(*target) - RootSpace::PositionOf(*gameObject);
    if (std::hypot(gap.x, gap.y) < 1) Arrive();
}

void Coin::FlyTowardsTarget() {
    if (!target) return;
    const engine::Vector2 here = RootSpace::PositionOf(*gameObject);
    const engine::Vector2 gap = RootSpace::PositionOf(*target) - here;
    const float distance = std::hypot(gap.x, gap.y);
    // With a screen 1000 units high, a frame of 0.02 s allows 1000 * 0.7 * 0.02 = 14 units.
    const float reach =
        engine::Time::deltaTime * engine::Scene::ScreenSize().y * kScreenHeightsPerSecond;
    // Taking the whole gap once it is within reach prevents overshooting, and keeps a zero
    // distance out of the division.
    const engine::Vector2 step = distance <= reach ? gap : gap * (reach / distance);
    RootSpace::Place(*gameObject, here + step);
}

void Coin::Animate() {
    if (sprites.empty()) return;
    frame += engine::Time::deltaTime * kPicturesPerSecond;
    // Must come before the index below, which needs frame < sprites.size().
    if (frame >= static_cast<float>(sprites.size())) frame = 0;
    const std::shared_ptr<engine::Picture>& picture = sprites[static_cast<size_t>(frame)];
    if (!img || !picture) return;
    img->sprite = picture;
    img->gameObject->Rect().sizeDelta = {static_cast<float>(picture->Width()),
                                         static_cast<float>(picture->Height())};
}

void Coin::Arrive() {
    // Keeps a coin from paying twice.
    if (gameObject->IsDestroyed()) return;
    engine::GameObject::Destroy(gameObject);
    Player& player = *Player::player;
    player.gold = engine::SaturatingAdd(player.gold, 1);
    player.needSave = true;
}

} // namespace game
