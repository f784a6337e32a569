#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Reading UTF-8 one character at a time. A malformed byte reads as U+FFFD, one byte long, so
// that typed or stored text of any kind can be walked safely.
struct Utf8 {
    struct Character {
        uint32_t codePoint;
        size_t length; // bytes
    };
    static constexpr uint32_t kReplacement = 0xFFFD;

    static Character At(const std::string& text, size_t at);
    static size_t Count(const std::string& text);
    static void EraseLast(std::string& text);
};

} // namespace engine
