#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class GameObject;
class InputField;

// Routes pointer input: a press goes to the nearest object, from the front-most hit one up to
// the root, with a component that wants pointer events; the drag and release go to the same
// object. A press that moves past the drag threshold on an object that does not handle drags
// is handed to the nearest object above it that does (see Component::HandlesDrag). Typed text
// goes to the focused input field. A wheel turn or a pinch goes to the nearest object under it
// that handles one.
class EventSystem {
public:
    static constexpr float kDragThreshold = 16.0f; // reference units

    // `units` is the raw event's point and `panUnits` a pinch's movement in reference units.
    static void Route(const Input::Raw& raw, Vector2 units, GameObject* screenRoot,
                      GameObject* overlayRoot, Vector2 panUnits = {0, 0});
    static GameObject* Pressed();
    static void SetFocus(InputField* field);
    static InputField* Focus();
    static void Forget(const GameObject* object); // an object going away
    static void Reset();
};

} // namespace engine
