#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Text without markup and the style of each of its bytes.
struct StyledText {
    enum Style : uint8_t { kBold = 1, kUnderline = 2 };

    std::string text;
    std::vector<uint8_t> styles; // one per byte of text

    // "<b>" and "</b>" tags turn bold on and off; every other character is text.
    static StyledText FromRichText(const std::string& rich);
    static StyledText Plain(const std::string& text);
    // Adds a style to the bytes [from, to).
    void Mark(uint8_t style, size_t from, size_t to);
};

// One piece of a line: text of one style that breaks nowhere inside, or a run of spaces.
struct TextPiece {
    std::string text;
    bool bold = false;
    bool underline = false;
    bool space = false;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

// Wraps text into lines no wider than maxWidth (0: no wrapping), breaking only where Unicode's
// line-breaking rules allow and always at a line feed. A word wider than a line stays whole.
// `measure` gives a piece's width; spaces at the end of a line take no room.
class TextLayout {
public:
    using Measure = std::function<float(const std::string& text, bool bold)>;

    static std::vector<TextLine> Wrap(const StyledText& text, float maxWidth,
                                      const std::string& languageTag, const Measure& measure);
};

} // namespace engine
