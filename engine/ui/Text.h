#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A text label: UTF-8 with "<b>" tags and line breaks, laid out in its rectangle. Wrapped
// text that does not fit shrinks down to minSizeFactor of its size rather than being cut.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Text();
    Text(const Text& other);
    Text& operator=(const Text&) = delete;
    ~Text() override;

    std::string text;
    float fontSize = 40; // reference units
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = true;
    float minSizeFactor = 0.5f;
    float lineSpacing = 1.1f;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    // A soft outline keeps light text legible on any colour; width in the label's own units.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.6f};

    void Draw(const DrawContext& context) override;
    void AdoptLayout(const Component& before, const Component& after) override;

private:
    struct Rendered;
    bool Render(float pixelsPerLocalUnit, Vector2 boxSize);
    std::unique_ptr<Rendered> rendered;
};

} // namespace engine
