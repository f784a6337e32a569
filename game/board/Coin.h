#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
} // namespace engine

namespace game {

// A collected coin flying to the coin counter; its gold is added when it arrives.
class Coin : public engine::Cloneable<Coin> {
public:
    static constexpr float kPicturesPerSecond = 10;
    static constexpr float kScreenHeightsPerSecond = 0.7f;

    std::vector<std::shared_ptr<engine::Picture>> sprites; // the spin frames
    engine::GameObject* target = nullptr;
    float frame = 0; // animation position, in pictures
    engine::Image* img = nullptr;

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(target, img); }

private:
    void FlyTowardsTarget();
    void Animate();
    void Arrive();
};

} // namespace game
