#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// For components that exist once for the whole run: the first one takes the static slot and
// its object outlives screen changes; a later copy removes its object. True for the holder.
template <typename T> bool ClaimLongLivedSlot(T*& slot, T& self) {
    if (!slot) {
        slot = &self;
        Scene::KeepAlive(self.gameObject);
        return true;
    }
    if (slot != &self) {
        GameObject::Destroy(self.gameObject);
        return false;
    }
    return true;
}

} // namespace engine
