/*
 * Gathers an object's audio sources as they stand at the call; a source enabled later does not
 * join the returned list.
 */
#include "game/audio/CollectSources.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

std::vector<engine::AudioSource*> CollectActiveSources(const engine::GameObject& object) {
    std::vector<engine::AudioSource*> sources;
    object.GetComponentsInChildren(sources, false);
    std::erase_if(sources, [](const engine::AudioSource* s) { return !s->enabled; });
    return sources;
}

} // namespace game
