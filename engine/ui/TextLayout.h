#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One piece of a line: a word, a space or a single CJK character, bold or not.
struct TextPiece {
    std::string text;
    bool bold = false;
    bool space = false;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

// Splits rich text ("<b>" tags, '\n' line breaks) into pieces and wraps them into lines no
// wider than maxWidth (0: no wrapping). `measure` gives a piece's width.
class TextLayout {
public:
    using Measure = std::function<float(const std::string& text, bool bold)>;

    static std::vector<TextPiece> Split(const std::string& richText, std::vector<int>& breaksAfter);
    static std::vector<TextLine> Wrap(const std::string& richText, float maxWidth,
                                      const Measure& measure);
    static std::string StripTags(const std::string& richText);
};

} // namespace engine
