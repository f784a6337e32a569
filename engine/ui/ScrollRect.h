#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

// A scrolling view: dragging or the mouse wheel moves `content` inside `viewport` (which carries
// the RectMask) along the enabled axes; after release the content glides on and slows down.
// A clamped view never goes past the content's edges; an elastic one lets a drag or a glide
// stretch past them with growing resistance and springs back. Presses on buttons in the
// content that turn into drags scroll instead.
class ScrollRect : public Cloneable<ScrollRect> {
public:
    // Receives the normalized position after every move.
    using Handler = std::function<void(Vector2)>;

    GameObject* content = nullptr;
    GameObject* viewport = nullptr; // null: this object
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second of gliding
    bool elastic = false;
    float elasticity = 0.1f;  // seconds an elastic view takes to spring back
    float wheelStep = 240.0f; // units of the content's parent per notch of the wheel
    Vector2 velocity{0, 0};   // of the content, units per second

    // (0, 0) shows the content's lower-left corner, (1, 1) its upper-right. Along an axis where
    // the content fits the view it sits at the left and the top: x reads 0, y reads 1.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    void AddValueChangedListener(Handler handler) { handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers.clear(); }
    size_t ListenerCount() const { return handlers.size(); }

    void Awake() override;
    void Update() override;
    bool WantsPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool HandlesWheel() const override { return true; }
    void OnWheel(const PointerEvent& e, float notches) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(content, viewport); }

    // Below this speed (units per second) the glide stops.
    static constexpr float kStopSpeed = 1.0f;

private:
    struct Box {
        Vector2 min;
        Vector2 max;
    };
    // Both boxes are in the space of the content's parent, where the content's localPosition lives.
    Box ViewBox() const;
    Box ContentBox() const;
    Vector2 Clamped(Vector2 contentPosition) const;
    // Past the edges of an elastic view, the overshoot shrinks as it grows.
    Vector2 Stretched(Vector2 contentPosition) const;
    void MoveContent(Vector2 contentPosition);
    void SetContentPosition(Vector2 contentPosition);
    void SpringBack(float deltaTime);
    Vector2 PointerInContentParent(Vector2 rootPoint) const;
    void Glide(float deltaTime);

    std::vector<Handler> handlers;
    bool dragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;
    Vector2 previousPosition;
};

} // namespace engine
