#pragma once

#include "engine/core/Math.h"
#include "engine/core/References.h"
#include "engine/core/Sequence.h"

#include <memory>

namespace engine {

class GameObject;
struct PointerEvent;

// Behaviour attached to a GameObject. The frame loop calls the hooks; see Engine::RunFrame for
// their order within a frame.
class Component {
public:
    virtual ~Component();

    GameObject* gameObject = nullptr;
    bool enabled = true;

    virtual void Awake() {}       // created (after the whole screen or copy exists)
    virtual void Start() {}       // first active, before the first Update
    virtual void Update() {}      // every frame
    virtual void LateUpdate() {}  // every frame, once the frame's Updates and sequences ran
    virtual void FixedUpdate() {} // every fixed step
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {} // the run ends: the last frame has run

    // Pointer events reach the nearest object, from the hit one up to the root, that has a
    // component wanting them; the press, drag and release all go to that object.
    virtual bool WantsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // A press that moves past the drag threshold on an object that does not handle drags goes
    // to the nearest object above it that does (a list that scrolls); the first object is told
    // its press was cancelled and gets no release.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerCancel(const PointerEvent&) {}
    // A turn of the mouse wheel reaches the nearest object under the pointer, from the hit one
    // up to the root, that handles it.
    virtual bool HandlesWheel() const { return false; }
    virtual void OnWheel(const PointerEvent&, float /*notches*/) {}
    // Two fingers moving on a touch screen reach the nearest object under their middle that
    // handles them: the distance between them grew by `scale`, their middle moved by `pan`
    // (reference units). The press the first finger made is cancelled when the second lands.
    virtual bool HandlesPinch() const { return false; }
    virtual void OnPinch(const PointerEvent&, float /*scale*/, Vector2 /*pan*/) {}

    // Instantiate copies components with this and then remaps references into the copy (made
    // from a component's VisitReferences, see engine/core/References.h).
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const ObjectMap&) {}
    // The screen was laid out again for a new size: `before` and `after` are this component as
    // the layout builds it for the old and the new size. Takes the fields the layout fills that
    // differ between the two; fields the game changed since keep their values otherwise.
    virtual void AdoptLayout(const Component& /*before*/, const Component& /*after*/) {}

    void StartSequence(Sequence sequence);
    void StopAllSequences();
    bool ActiveAndEnabled() const;

    bool started = false;
    bool awoken = false;
};

// Gives a component type its Clone through its copy constructor, and its RemapReferences from
// the references it lists.
template <typename Derived, typename Base = Component>
class Cloneable : public RemapsReferences<Derived, Base> {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
