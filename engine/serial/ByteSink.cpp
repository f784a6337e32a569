/*
 * Appends values to the buffer as their bytes lie in memory, so the host must be little-endian;
 * Int32s writes no count before its elements.
 */
#include "engine/serial/ByteSink.h"

#include <bit>

namespace engine::serial {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

void ByteSink::Raw(const void* data, size_t count) {
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + count);
}

void ByteSink::Int32s(const std::vector<int32_t>& values) {
    Raw(values.data(), values.size() * sizeof(int32_t));
}

void ByteSink::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low seven bits and the continuation bit: 300 goes out as 0xAC, then
        // 0x02.
        Byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<uint8_t>(length));
    Raw(text.data(), text.size());
}

} // namespace engine::serial
