#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

// Decompresses a zlib stream (RFC 1950 around RFC 1951 deflate data).
class Inflate {
public:
    // The decompressed bytes, or nothing when the stream is malformed or would exceed limit.
    static std::optional<std::vector<std::uint8_t>> Zlib(std::span<const std::uint8_t> stream,
                                                         std::size_t limit);
};

} // namespace game
