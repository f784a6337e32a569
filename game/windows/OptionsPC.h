#pragma once

#include "game/windows/PopWindow.h"
#include "game/windows/WindowSlot.h"

namespace engine {
class Slider;
class Toggle;
} // namespace engine

namespace game {

// The device's settings: the sound and music volumes, which follow their sliders at once and
// are stored on close; and the profile's colour symbols, the one option of the profile a
// desktop player looks for here. It pops open and leads to the profile's other options.
class OptionsPC : public WindowSlot<OptionsPC, PopWindow> {
public:
    void Show();

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(soundVolume, musicVolume, fullscreen, customCursor, colorSymbols);
    }

private:
    void OK();

    engine::Slider* soundVolume = nullptr;
    engine::Slider* musicVolume = nullptr;
    engine::Toggle* fullscreen = nullptr;
    engine::Toggle* customCursor = nullptr;
    engine::Toggle* colorSymbols = nullptr;
};

} // namespace game
