#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Image;
class Picture;

// A pressable control: shows a pressed state while held and calls its handlers when released
// over itself.
class Button : public Cloneable<Button> {
public:
    using Handler = std::function<void()>;

    bool interactable = true;
    Image* targetGraphic = nullptr;         // the image that shows the state
    std::shared_ptr<Picture> pressedSprite; // shown while held (else the tint darkens)
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

    void AddListener(Handler handler) { handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers.clear(); }
    size_t ListenerCount() const { return handlers.size(); }
    void Click(); // calls the handlers, as a release over the button does

    // Every click of every button passes here first (the game plays its click sound).
    static inline std::function<void(Button&)> onAnyClick;

    bool IsPressed() const { return pressed; }
    bool CanClick() const;

    void Awake() override;
    void Update() override;
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel(const PointerEvent& e) override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(targetGraphic); }

private:
    bool IsOver(const PointerEvent& e) const;
    void ShowState();

    std::vector<Handler> handlers;
    bool pressed = false;
    bool over = false;
    std::shared_ptr<Picture> normalSprite;
    Color normalTint = Color::White();
    std::shared_ptr<Picture> appliedSprite;
    Color appliedTint = Color::White();
    bool captured = false;
};

} // namespace engine
