#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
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
    // The name of a volume whose picture does not say it, on a band shown only for it.
    engine::GameObject* titleBand = nullptr;
    engine::Text* title = nullptr;

    int vol = 0;

    void ShowStars(int won, int possible);
    // The volume's name by its text key, over the lower edge of its picture.
    void ShowTitle(const std::string& key);

    template <class Visit> void VisitReferences(Visit& visit) {
        visit(preview, button, solved, progress, titleBand, title);
    }
};

} // namespace game
