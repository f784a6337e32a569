/*
 * Keeps the fingers in landing order and compares the first two before and after a movement. Their
 * middle gives the pan and their distance gives the zoom, both queued as one Pinch.
 */
#include "engine/input/TouchGestures.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Only the first two fingers make the gesture; a third one is carried along unseen.
Vector2 TouchGestures::Middle() const {
    // Needs at least two fingers in the list, as does Spread; FingerMove checks this first.
    return (fingers[0].pixels + fingers[1].pixels) * 0.5f;
}

float TouchGestures::Spread() const {
    const Vector2 d = fingers[0].pixels - fingers[1].pixels;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void TouchGestures::FingerDown(int64_t id, Vector2 pixels) {
    fingers.push_back({id, pixels});
    // Exactly two: a third finger finds the press already cancelled.
    if (fingers.size() != 2) return;
    Input::Raw cancel;
    cancel.kind = Input::RawKind::Cancel;
    cancel.pixels = pixels;
    Input::Queue(cancel);
}

void TouchGestures::FingerMove(int64_t id, Vector2 pixels) {
    auto finger =
        std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; });
    if (finger == fingers.end()) return;
    const bool gesturing = fingers.size() >= 2 && finger - fingers.begin() < 2;
    if (!gesturing) {
        finger->pixels = pixels;
        return;
    }
    // Both are measured before the finger's new position overwrites the old one.
    const Vector2 middleBefore = Middle();
    const float spreadBefore = Spread();
    finger->pixels = pixels;
    Input::Raw pinch;
    pinch.kind = Input::RawKind::Pinch;
    pinch.pixels = Middle();
    // A distance growing from 100 to 150 pixels gives 1.5. If either distance is zero the scale
    // stays 1, which avoids a division by zero and a zoom to nothing.
    pinch.scale = spreadBefore > 0 && Spread() > 0 ? Spread() / spreadBefore : 1;
    // With one finger moving at a time, the middle moves half as far: 10 pixels of finger give 5
    // of pan.
    pinch.pan = Middle() - middleBefore;
    Input::Queue(pinch);
}

void TouchGestures::FingerUp(int64_t id) {
    // When one of the first two lifts, a third finger moves up into the pair.
    fingers.erase(
        std::remove_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; }),
        fingers.end());
}

} // namespace engine
