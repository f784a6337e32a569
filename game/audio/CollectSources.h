#pragma once

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace game {

// The active audio sources of an object and its children, in tree order.
std::vector<engine::AudioSource*> CollectActiveSources(const engine::GameObject& object);

} // namespace game
