#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>
#include <string>

namespace app {

// Small pieces shared by the parts of the state dump.
namespace DumpValues {

inline bool Shown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

// What a label says; empty without a label.
inline std::string TextOf(const engine::Text* label) {
    return label ? label->text : std::string();
}

// A short fingerprint of a picture's pixels (FNV-1a), so that a test sees when it was redrawn
// differently; null without a picture.
inline nlohmann::json Fingerprint(const engine::Picture* picture) {
    if (!picture) return nullptr;
    uint32_t hash = 2166136261u;
    for (const uint8_t byte : picture->Rgba())
        hash = (hash ^ byte) * 16777619u;
    return hash;
}

// A point in root units as window pixels from the top-left corner; null without a renderer.
inline nlohmann::json Pixels(engine::Vector2 rootPoint) {
    const engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) return nullptr;
    const engine::Vector2 p = renderer->UnitsToPixels(rootPoint);
    return {p.x, p.y};
}

// Where an object's origin is on the window.
inline nlohmann::json Pixels(const engine::GameObject& object) {
    return Pixels(object.LocalToRoot().Apply({0, 0}));
}

} // namespace DumpValues

} // namespace app
