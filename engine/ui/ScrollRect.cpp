#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvent.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the content goes along one axis: no edge inside the view, or, when it fits, at the
// view's low edge (alignHigh false) or high edge.
float ClampAxis(float contentMin, float contentMax, float viewMin, float viewMax, bool alignHigh) {
    if (contentMax - contentMin <= viewMax - viewMin)
        return alignHigh ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

// The share of an overshoot that shows: close to all of a small one, never more than the view.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    const float shown = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -shown : shown;
}

// A critically damped step from current toward target, never past it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float NormalizedAxis(float contentMin, float contentMax, float viewMin, float viewMax,
                     float whenFitting) {
    const float range = (contentMax - contentMin) - (viewMax - viewMin);
    if (range <= 0) return whenFitting;
    return std::clamp((viewMin - contentMin) / range, 0.0f, 1.0f);
}

} // namespace

void ScrollRect::Awake() {
    if (!viewport) viewport = gameObject;
}

ScrollRect::Box ScrollRect::ViewBox() const {
    const GameObject* view = viewport ? viewport : gameObject;
    const Affine toParent = content->Parent()->LocalToRoot().Inverse() * view->LocalToRoot();
    Vector2 lowerLeft, size;
    view->LocalRect(lowerLeft, size);
    const Vector2 a = toParent.Apply(lowerLeft), b = toParent.Apply(lowerLeft + size);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

ScrollRect::Box ScrollRect::ContentBox() const {
    const Affine toParent = content->LocalTransform();
    Vector2 lowerLeft, size;
    content->LocalRect(lowerLeft, size);
    const Vector2 a = toParent.Apply(lowerLeft), b = toParent.Apply(lowerLeft + size);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Vector2 ScrollRect::Clamped(Vector2 contentPosition) const {
    const Vector2 shift = contentPosition - content->localPosition;
    const Box c = ContentBox(), v = ViewBox();
    Vector2 result = contentPosition;
    if (horizontal)
        result.x += ClampAxis(c.min.x + shift.x, c.max.x + shift.x, v.min.x, v.max.x, false);
    if (vertical)
        result.y += ClampAxis(c.min.y + shift.y, c.max.y + shift.y, v.min.y, v.max.y, true);
    return result;
}

Vector2 ScrollRect::Stretched(Vector2 contentPosition) const {
    const Vector2 bound = Clamped(contentPosition);
    const Box v = ViewBox();
    return {bound.x + Rubber(contentPosition.x - bound.x, v.max.x - v.min.x),
            bound.y + Rubber(contentPosition.y - bound.y, v.max.y - v.min.y)};
}

void ScrollRect::MoveContent(Vector2 contentPosition) {
    SetContentPosition(elastic ? contentPosition : Clamped(contentPosition));
}

void ScrollRect::SetContentPosition(Vector2 reached) {
    if (reached == content->localPosition) return;
    content->localPosition = reached;
    const Vector2 position = NormalizedPosition();
    // A handler may remove or add handlers: call a copy.
    const std::vector<Handler> calling = handlers;
    for (const auto& h : calling)
        h(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content || !content->Parent()) return {0, 1};
    const Box c = ContentBox(), v = ViewBox();
    return {NormalizedAxis(c.min.x, c.max.x, v.min.x, v.max.x, 0),
            NormalizedAxis(c.min.y, c.max.y, v.min.y, v.max.y, 1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content || !content->Parent()) return;
    const Box c = ContentBox(), v = ViewBox();
    // The content's low edge goes below the view's low edge by the scrolled share of the range.
    const Vector2 range = (c.max - c.min) - (v.max - v.min);
    const Vector2 wantedMin{v.min.x - std::clamp(position.x, 0.0f, 1.0f) * std::max(range.x, 0.0f),
                            v.min.y - std::clamp(position.y, 0.0f, 1.0f) * std::max(range.y, 0.0f)};
    MoveContent(content->localPosition + (wantedMin - c.min));
}

Vector2 ScrollRect::PointerInContentParent(Vector2 rootPoint) const {
    return content->Parent()->LocalToRoot().Inverse().Apply(rootPoint);
}

void ScrollRect::OnPointerDown(const PointerEvent& e) {
    if (e.button != 0 || !content || !content->Parent() || !ActiveAndEnabled()) return;
    dragging = true;
    dragStartPointer = PointerInContentParent(e.position);
    dragStartContent = previousPosition = content->localPosition;
    velocity = {0, 0};
}

void ScrollRect::OnPointerMove(const PointerEvent& e) {
    if (!dragging) return;
    Vector2 moved = PointerInContentParent(e.position) - dragStartPointer;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    const Vector2 wanted = dragStartContent + moved;
    MoveContent(elastic ? Stretched(wanted) : wanted);
}

void ScrollRect::OnWheel(const PointerEvent&, float notches) {
    if (!content || !content->Parent() || !ActiveAndEnabled() || dragging) return;
    // Turning the wheel away from the user shows what lies above (or to the left).
    const float distance = -notches * wheelStep;
    const Vector2 push = vertical ? Vector2{0, distance} : Vector2{-distance, 0};
    if (!inertia) {
        MoveContent(content->localPosition + push);
        return;
    }
    // A glide from this speed covers the distance of the push.
    velocity = velocity + push * -std::log(decelerationRate);
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::SpringBack(float deltaTime) {
    const Vector2 at = content->localPosition;
    const Vector2 bound = Clamped(at);
    Vector2 next = at;
    // Inside the edges an axis glides and slows; past them it springs back.
    if (at.x != bound.x)
        next.x = SmoothDamp(at.x, bound.x, velocity.x, elasticity, deltaTime);
    else
        next.x += velocity.x * deltaTime;
    if (at.y != bound.y)
        next.y = SmoothDamp(at.y, bound.y, velocity.y, elasticity, deltaTime);
    else
        next.y += velocity.y * deltaTime;
    SetContentPosition(next);
}

void ScrollRect::Glide(float deltaTime) {
    if (!inertia) velocity = {0, 0};
    velocity = velocity * std::pow(decelerationRate, deltaTime);
    if (std::hypot(velocity.x, velocity.y) < kStopSpeed) velocity = {0, 0};
    if (elastic) {
        SpringBack(deltaTime);
        return;
    }
    // Also pulls the content back in when it changed size under the view.
    const Vector2 wanted = content->localPosition + velocity * deltaTime;
    const Vector2 reached = Clamped(wanted);
    if (reached.x != wanted.x) velocity.x = 0;
    if (reached.y != wanted.y) velocity.y = 0;
    MoveContent(reached);
}

void ScrollRect::Update() {
    const float dt = Time::deltaTime;
    if (!content || !content->Parent() || dt <= 0) return;
    if (dragging) {
        // Smoothed, so that a release after a pause does not fling.
        const Vector2 frameVelocity = (content->localPosition - previousPosition) * (1.0f / dt);
        velocity = velocity + (frameVelocity - velocity) * std::min(1.0f, dt * 10.0f);
    } else {
        Glide(dt);
    }
    previousPosition = content->localPosition;
}

} // namespace engine
