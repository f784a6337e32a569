#pragma once

#include "engine/core/Component.h"

namespace game {

// The screen's one window of a kind, reached from anywhere as Derived::wnd: the window takes
// the slot when it starts and gives it up when it goes.
template <typename Derived, typename Base>
class WindowSlot : public engine::Cloneable<Derived, Base> {
public:
    static inline Derived* wnd = nullptr;

    void OnDestroy() override {
        if (wnd == this) wnd = nullptr;
        Base::OnDestroy();
    }

protected:
    void TakeSlot() { wnd = static_cast<Derived*>(this); }
};

} // namespace game
