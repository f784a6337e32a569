#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

// One volume tile of the level browser: the volume's thumbnail and the stars won in it.
class VolumeSlot : public engine::Cloneable<VolumeSlot> {
public:
    // Filled by the screen layout.
    engine::Image* preview = nullptr;
    engine::Button* button = nullptr;
    engine::Text* solved = nullptr;
    engine::Image* progress = nullptr; // filled from the left by the share of stars won

    int vol = 0;

    void ShowStars(int won, int possible);

    template <class Visit> void VisitReferences(Visit& visit) {
        visit(preview, button, solved, progress);
    }
};

} // namespace game
