#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Image;

// A value between minValue and maxValue, set by pressing or dragging along the track (this
// object's layout rectangle, left to right). The fill and the handle follow the value; their
// parents span the track.
class Slider : public Cloneable<Slider> {
public:
    using Handler = std::function<void(float)>;

    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    // FilledHorizontal: its fill amount follows the value; otherwise its right anchor does.
    Image* fillRect = nullptr;
    GameObject* handleRect = nullptr; // its horizontal anchors follow the value

    float Value() const { return value; }
    void SetValue(float newValue); // calls the handlers when the value changes
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    void AddValueChangedListener(Handler handler) { handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers.clear(); }
    size_t ListenerCount() const { return handlers.size(); }

    void Awake() override;
    bool WantsPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(fillRect, handleRect); }

private:
    bool CanDrag() const;
    void SetFromPointer(const PointerEvent& e);
    void ShowValue();

    std::vector<Handler> handlers;
    float value = 0;
    bool dragging = false;
};

} // namespace engine
