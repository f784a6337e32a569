#include "engine/ui/TextLayout.h"

#include <cstdint>

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with byte c.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

uint32_t DecodeAt(const std::string& s, size_t i, size_t len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    switch (len) {
    case 2:
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
        return b(0);
    }
}

// Characters that may be broken after on their own: CJK ideographs, kana, full-width forms.
bool BreaksAlone(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Trailing spaces take no room at a line end.
void TrimTrailingSpaces(TextLine& line) {
    while (!line.pieces.empty() && line.pieces.back().space) {
        line.width -= line.pieces.back().width;
        line.pieces.pop_back();
    }
}

} // namespace

std::string TextLayout::StripTags(const std::string& rich) {
    std::string out;
    for (size_t i = 0; i < rich.size();) {
        if (rich.compare(i, 3, "<b>") == 0) {
            i += 3;
        } else if (rich.compare(i, 4, "</b>") == 0) {
            i += 4;
        } else {
            out += rich[i++];
        }
    }
    return out;
}

// Pieces of the text; breaksAfter lists the piece indexes after which a forced line break comes.
std::vector<TextPiece> TextLayout::Split(const std::string& rich, std::vector<int>& breaksAfter) {
    std::vector<TextPiece> pieces;
    bool bold = false;
    TextPiece word;
    auto flushWord = [&] {
        if (!word.text.empty()) pieces.push_back(word);
        word = TextPiece{};
        word.bold = bold;
    };
    word.bold = bold;
    for (size_t i = 0; i < rich.size();) {
        if (rich.compare(i, 3, "<b>") == 0 || rich.compare(i, 4, "</b>") == 0) {
            flushWord();
            bold = rich[i + 1] == 'b';
            word.bold = bold;
            i += bold ? 3 : 4;
            continue;
        }
        const char c = rich[i];
        if (c == '\n') {
            flushWord();
            breaksAfter.push_back(static_cast<int>(pieces.size()) - 1);
            ++i;
            continue;
        }
        if (c == ' ') {
            flushWord();
            pieces.push_back({" ", bold, true, 0});
            ++i;
            continue;
        }
        const size_t len = std::min(SequenceLength(static_cast<unsigned char>(c)), rich.size() - i);
        if (BreaksAlone(DecodeAt(rich, i, len))) {
            flushWord();
            pieces.push_back({rich.substr(i, len), bold, false, 0});
        } else {
            word.text += rich.substr(i, len);
        }
        i += len;
    }
    flushWord();
    return pieces;
}

std::vector<TextLine> TextLayout::Wrap(const std::string& rich, float maxWidth,
                                       const Measure& measure) {
    std::vector<int> breaksAfter;
    std::vector<TextPiece> pieces = Split(rich, breaksAfter);
    for (auto& p : pieces)
        p.width = measure(p.text, p.bold);

    std::vector<TextLine> lines(1);
    auto newLine = [&] {
        TrimTrailingSpaces(lines.back());
        lines.emplace_back();
    };
    size_t nextBreak = 0;
    // A break before the first piece (text starting with '\n').
    while (nextBreak < breaksAfter.size() && breaksAfter[nextBreak] < 0) {
        newLine();
        ++nextBreak;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& p = pieces[i];
        const bool overflows =
            maxWidth > 0 && !lines.back().pieces.empty() && lines.back().width + p.width > maxWidth;
        if (overflows) newLine();
        if (!(overflows && p.space)) { // a space that wraps is dropped
            lines.back().pieces.push_back(p);
            lines.back().width += p.width;
        }
        while (nextBreak < breaksAfter.size() && breaksAfter[nextBreak] == static_cast<int>(i)) {
            newLine();
            ++nextBreak;
        }
    }
    TrimTrailingSpaces(lines.back());
    return lines;
}

} // namespace engine
