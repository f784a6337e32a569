#include "engine/core/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <unordered_set>

namespace engine {

Destroyer& Destroyer::Instance() {
    static Destroyer destroyer;
    return destroyer;
}

void Destroyer::Queue(GameObject* object) {
    queued.push_back(object);
}

void Destroyer::FreeQueued() {
    while (!queued.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(queued);
        // A live parent's destroyed children are exactly the queued tops below it, so each
        // parent drops them in one pass.
        std::unordered_set<GameObject*> parents;
        for (GameObject* object : batch) {
            GameObject* parent = object->Parent();
            if (!parent)
                Scene::FreeRoot(object);
            else if (!parent->IsDestroyed())
                parents.insert(parent);
        }
        for (GameObject* parent : parents)
            parent->FreeDestroyedChildren();
    }
}

} // namespace engine
