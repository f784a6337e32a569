#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::serial {

// Bounds-checked little-endian reads over a byte span. A read past the end fails and leaves
// the output untouched; the caller decides what a failure means.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Remaining() const { return bytes.size() - position; }
    size_t Position() const { return position; }

    bool ReadByte(uint8_t& out);
    bool ReadInt32(int32_t& out);
    bool ReadInt64(int64_t& out);
    bool ReadFloat(float& out);
    // A string prefixed by its byte length in 7-bit groups (at most five, below 2^31).
    bool ReadLengthPrefixedString(std::string& out);

private:
    bool ReadRaw(void* out, size_t count);

    std::span<const uint8_t> bytes;
    size_t position = 0;
};

} // namespace engine::serial
