/*
 * Collects new components and awakes them at once, or when the outermost batch closes; batches and
 * scratches are counted, so they may nest.
 */
#include "engine/core/AwakeQueue.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

AwakeQueue& AwakeQueue::Instance() {
    static AwakeQueue queue;
    return queue;
}

void AwakeQueue::Add(Component* component) {
    if (openScratches > 0) return;
    pending.push_back(component);
    if (openBatches == 0) Flush();
}

AwakeQueue::Batch::Batch() {
    ++Instance().openBatches;
}

AwakeQueue::Scratch::Scratch() {
    ++Instance().openScratches;
}

AwakeQueue::Scratch::~Scratch() {
    --Instance().openScratches;
}

AwakeQueue::Batch::~Batch() {
    if (--Instance().openBatches == 0) Instance().Flush();
}

void AwakeQueue::Flush() {
    // Awake may create further components; they join the end of the list.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->awoken || !c->gameObject || c->gameObject->IsDestroyed()) continue;
        // Set before the call: a component created in Awake can flush the list again from its
        // start, and this one must then be skipped.
        c->awoken = true;
        c->Awake();
    }
    pending.clear();
}

} // namespace engine
