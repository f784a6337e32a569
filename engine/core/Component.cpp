/*
 * Ties sequences to the component that starts them: SequenceRunner gets its address as their
 * owner, and the destructor stops them before that address goes stale.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

Component::~Component() {
    SequenceRunner::Instance().StopAllOf(this);
}

void Component::StartSequence(Sequence sequence) {
    SequenceRunner::Instance().Start(this, std::move(sequence));
}

void Component::StopAllSequences() {
    SequenceRunner::Instance().StopAllOf(this);
}

bool Component::ActiveAndEnabled() const {
    return enabled && gameObject && !gameObject->IsDestroyed() && gameObject->ActiveInHierarchy();
}

} // namespace engine
