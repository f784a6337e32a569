#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

// An on/off switch: a click (press and release over it) flips it; its graphic (a check mark)
// is shown exactly while it is on.
class Toggle : public Cloneable<Toggle> {
public:
    using Handler = std::function<void(bool)>;

    bool isOn = false; // a layout may set it directly; the handlers hear of it through SetIsOn
    bool interactable = true;
    GameObject* graphic = nullptr;

    void SetIsOn(bool on); // calls the handlers when the state changes
    void SetIsOnWithoutNotify(bool on);

    void AddValueChangedListener(Handler handler) { handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers.clear(); }
    size_t ListenerCount() const { return handlers.size(); }

    bool CanClick() const;

    void Awake() override;
    void Update() override;
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(graphic); }

private:
    bool IsOver(const PointerEvent& e) const;
    void ShowState();

    std::vector<Handler> handlers;
    bool pressed = false;
};

} // namespace engine
