#pragma once

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Measures and draws laid-out text with the preferred faces, white on transparent, each
// character from the face that has it, all on one baseline.
class TextRaster {
public:
    struct LineMetrics {
        int height; // from one line's top to the next
        int ascent; // from a line's top to its baseline
    };

    static float Width(const std::string& text, bool bold, int pixelSize);
    // The lines of the first preferred face at this size.
    static LineMetrics Metrics(int pixelSize, float lineSpacing);
    // The lines in a surface `width` wide, each placed at `align` of its spare width (0 left,
    // 0.5 centred, 1 right); underlined pieces get a line under them. Null when nothing can
    // be drawn.
    static SDL_Surface* Draw(const std::vector<TextLine>& lines, int pixelSize, LineMetrics metrics,
                             float align, int width);
    // The text on a rim `margin` pixels wide, in a surface that much larger on each side. The
    // rim is baked in so that a label costs one copy per frame; the tint leaves a dark rim dark.
    static SDL_Surface* Outlined(SDL_Surface* text, int margin, Color rim);
};

} // namespace engine
