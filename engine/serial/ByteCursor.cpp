/*
 * Reads values from a byte span by copying their bytes as they lie, which is why the host must be
 * little-endian. The fixed-size reads share one bounds check, and a failed one does not move the
 * position.
 */
#include "engine/serial/ByteCursor.h"

#include <bit>
#include <cstring>

namespace engine::serial {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

bool ByteCursor::ReadRaw(void* out, size_t count) {
    if (Remaining() < count) return false;
    std::memcpy(out, bytes.data() + position, count);
    position += count;
    return true;
}

bool ByteCursor::ReadByte(uint8_t& out) {
    return ReadRaw(&out, sizeof out);
}
bool ByteCursor::ReadInt32(int32_t& out) {
    return ReadRaw(&out, sizeof out);
}
bool ByteCursor::ReadInt64(int64_t& out) {
    return ReadRaw(&out, sizeof out);
}
bool ByteCursor::ReadFloat(float& out) {
    return ReadRaw(&out, sizeof out);
}

// 300 arrives as 0xAC 0x02: 0x2C, then 2 << 7, gives 44 + 256. After a failure the prefix bytes
// already read stay consumed.
bool ByteCursor::ReadLengthPrefixedString(std::string& out) {
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        uint8_t byte = 0;
        if (group == 5 || !ReadByte(byte)) return false;
        length |= uint32_t(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    if (length > 0x7fffffffu || length > Remaining()) return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + position), length);
    position += length;
    return true;
}

} // namespace engine::serial
