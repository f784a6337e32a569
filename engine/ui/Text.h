#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A text label: UTF-8 with "<b>" tags and line breaks, laid out in its rectangle. Wrapped
// text that does not fit shrinks down to minSizeFactor of its size rather than being cut.
// While its scale changes from one drawn frame to the next (a pop, a pulse) the label scales
// the text it has; once the scale holds still it draws the text afresh at the new size.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Text();
    Text(const Text& other);
    Text& operator=(const Text&) = delete;
    ~Text() override;

    std::string text;
    bool richText = true; // off: tags are shown as typed (a player's name)
    // Bytes [underlineFrom, underlineTo) of the shown text are underlined: the text an input
    // method is composing.
    size_t underlineFrom = 0;
    size_t underlineTo = 0;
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
    struct Look;
    struct Drawn;
    Look CurrentLook(Vector2 boxSize) const;
    bool Shows(const Look& look, Vector2 boxSize) const;
    static std::shared_ptr<const Texture> Render(const Look& look, float pixelsPerLocalUnit);
    const Drawn* DrawnFor(float pixelsPerLocalUnit, Vector2 boxSize);
    std::unique_ptr<Drawn> drawn;
    float lastPixelsPerUnit = 0; // of the previous draw
};

} // namespace engine
