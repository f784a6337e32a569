#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::serial {

// Appends little-endian values to a growing byte buffer.
class ByteSink {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Int32(int32_t value) { Raw(&value, sizeof value); }
    void Int64(int64_t value) { Raw(&value, sizeof value); }
    void Float(float value) { Raw(&value, sizeof value); }
    void Int32s(const std::vector<int32_t>& values);
    // The byte length in 7-bit groups, then the bytes.
    void LengthPrefixedString(std::string_view text);

    std::vector<uint8_t> Take() { return std::move(bytes); }

private:
    void Raw(const void* data, size_t count);

    std::vector<uint8_t> bytes;
};

} // namespace engine::serial
