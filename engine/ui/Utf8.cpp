/*
 * Decodes UTF-8 by position, one character per call. Counting and erasing both walk from the start
 * by adding each decoded length, so they agree on where characters begin, even in malformed text.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

Utf8::Character Utf8::At(const std::string& text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    uint32_t code = 0;
    uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size()) return {kReplacement, 1};
    for (size_t k = 1; k < length; ++k) {
        if (!Continuation(byte(k))) return {kReplacement, 1};
        // Each continuation byte adds its six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {kReplacement, 1};
    return {code, length};
}

size_t Utf8::Count(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += At(text, i).length)
        ++count;
    return count;
}

void Utf8::EraseLast(std::string& text) {
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += At(text, i).length)
        last = i;
    // Empty text leaves `last` at 0, and erase(0) on it removes nothing.
    text.erase(last);
}

} // namespace engine
