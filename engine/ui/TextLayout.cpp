/*
 * Parses styled text and breaks it into lines of measured pieces. Units cuts the text wherever a
 * break is allowed and, inside those stretches, wherever the style or the kind of character
 * changes. Wrap then fills lines greedily with whole units, so no unit is ever split.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

using After = LineBreaks::After;

// Pieces up to a break opportunity: they go onto a line together.
struct Unit {
    std::vector<TextPiece> pieces;
    bool lineEnds = false; // a required break follows
};

// The width without the spaces at the end, which may hang past the line. The running sum restarts
// at each piece that is not a space, so spaces in the middle count.
float InkWidth(const Unit& unit) {
    float width = 0, trailingSpace = 0;
    for (const TextPiece& p : unit.pieces) {
        width += p.width;
        trailingSpace = p.space ? trailingSpace + p.width : 0;
    }
    return width - trailingSpace;
}

void TrimTrailingSpaces(TextLine& line) {
    while (!line.pieces.empty() && line.pieces.back().space) {
        line.width -= line.pieces.back().width;
        line.pieces.pop_back();
    }
}

std::vector<Unit> Units(const StyledText& styled, const std::string& languageTag,
                        const TextLayout::Measure& measure) {
    const std::string& text = styled.text;
    const std::vector<After> breaks = LineBreaks::Of(text, languageTag);
    std::vector<Unit> units(1);
    TextPiece piece;
    // Closes the piece being gathered, measuring it as a whole rather than by character. It does
    // nothing when the piece is empty, so callers need not check.
    auto endPiece = [&] {
        if (piece.text.empty()) return;
        piece.width = measure(piece.text, piece.bold);
        units.back().pieces.push_back(std::move(piece));
        piece = TextPiece{};
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lineFeed = c == '\n' || c == '\r';
        if (!lineFeed) {
            const bool bold = styled.styles[i] & StyledText::kBold;
            const bool underline = styled.styles[i] & StyledText::kUnderline;
            const bool space = c == ' ';
            if (piece.bold != bold || piece.underline != underline || piece.space != space)
                endPiece();
            piece.bold = bold;
            piece.underline = underline;
            piece.space = space;
            piece.text += c;
        }
        // breaks[i] tells whether the text may break after byte i. Line feeds are examined too:
        // they add no text but can end a unit.
        if (breaks[i] == After::None) continue;
        endPiece();
        // A required break after any other byte only starts a new unit. One reported at the end of
        // the text thus adds no empty last line.
        units.back().lineEnds = breaks[i] == After::Required && lineFeed;
        units.emplace_back();
    }
    endPiece();
    return units;
}

} // namespace

StyledText StyledText::FromRichText(const std::string& rich) {
    StyledText styled;
    uint8_t style = 0;
    for (size_t i = 0; i < rich.size();) {
        if (rich.compare(i, 3, "<b>") == 0) {
            // Tags do not nest: one closing tag ends bold however many were opened, and an
            // unclosed one runs to the end. "a<b>b" gives the text "ab" with the styles 0 and 1.
            style = kBold;
            i += 3;
        } else if (rich.compare(i, 4, "</b>") == 0) {
            style = 0;
            i += 4;
        } else {
            styled.text += rich[i++];
            styled.styles.push_back(style);
        }
    }
    return styled;
}

StyledText StyledText::Plain(const std::string& text) {
    return {text, std::vector<uint8_t>(text.size(), 0)};
}

void StyledText::Mark(uint8_t style, size_t from, size_t to) {
    // `to` may lie past the end, and the bits are added to those already there, so a byte can be
    // bold and underlined.
    for (size_t i = from; i < std::min(to, styles.size()); ++i)
        styles[i] |= style;
}

std::vector<TextLine> TextLayout::Wrap(const StyledText& text, float maxWidth,
                                       const std::string& languageTag, const Measure& measure) {
    std::vector<TextLine> lines(1);
    for (Unit& unit : Units(text, languageTag, measure)) {
        // The unit left open after the last break can be empty. An empty unit that ends a line is
        // kept, as it makes the blank line in "a\n\nb".
        if (unit.pieces.empty() && !unit.lineEnds) continue;
        TextLine& line = lines.back();
        // With 40 used of 60, a unit of a 20 wide word and a 10 wide space still fits, because
        // only the word counts. An empty line takes a unit of any width; otherwise a long word
        // would leave a blank line before it.
        if (maxWidth > 0 && !line.pieces.empty() && line.width + InkWidth(unit) > maxWidth) {
            TrimTrailingSpaces(line);
            // Growing the vector may move the lines, so `line` must not be used after this.
            lines.emplace_back();
        }
        for (TextPiece& piece : unit.pieces) {
            lines.back().width += piece.width;
            lines.back().pieces.push_back(std::move(piece));
        }
        if (unit.lineEnds) {
            TrimTrailingSpaces(lines.back());
            lines.emplace_back();
        }
    }
    // There is at least one line even for empty text, and text that ends in a line feed has an
    // empty last line that counts towards the height.
    TrimTrailingSpaces(lines.back());
    return lines;
}

} // namespace engine
