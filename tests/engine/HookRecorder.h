#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

// Writes every hook call as "label.Hook" into a shared list, so tests can read the order.
class HookRecorder : public Cloneable<HookRecorder> {
public:
    // The list is not owned and has to outlive every recorder, because the destructor still writes
    // to it.
    HookRecorder(std::vector<std::string>& calls, std::string name)
        : log(&calls), label(std::move(name)) {}
    // A copy shares the list and the label, so its entries look like the original's. Copying
    // itself records nothing.
    HookRecorder(const HookRecorder&) = default;
    ~HookRecorder() override { Record("Freed"); }

    bool wantsPointer = false;
    bool handlesPinch = false;
    GameObject* other = nullptr; // a reference that Instantiate remaps

    void Awake() override { Record("Awake"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDestroy() override { Record("OnDestroy"); }
    bool WantsPointer() const override { return wantsPointer; }
    void OnPointerDown(const PointerEvent&) override { Record("PointerDown"); }
    void OnPointerMove(const PointerEvent&) override { Record("PointerMove"); }
    void OnPointerUp(const PointerEvent&) override { Record("PointerUp"); }
    void OnPointerCancel(const PointerEvent&) override { Record("PointerCancel"); }
    bool HandlesPinch() const override { return handlesPinch; }
    void OnPinch(const PointerEvent&, float, Vector2) override { Record("PointerPinch"); }
    template <class Visit> void VisitReferences(Visit& visit) { visit(other); }

    void Record(const std::string& hook) { log->push_back(label + "." + hook); }
    const std::string& Label() const { return label; }

private:
    std::vector<std::string>* log;
    std::string label;
};

} // namespace engine
