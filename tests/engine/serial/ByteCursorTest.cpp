/*
 * Checks length-prefixed strings, first by writing them and reading them back, then by giving the
 * cursor damaged bytes.
 */
#include "engine/serial/ByteCursor.h"

#include "engine/serial/ByteSink.h"

#include <gtest/gtest.h>

namespace engine::serial {
namespace {

TEST(LengthPrefixedString, RoundTripsAcrossPrefixSizes) {
    // Each prefix byte carries seven bits of the length, so 127 fits in one byte, 128 needs two,
    // 16384 three and 2097152 four.
    for (size_t length : {0u, 1u, 127u, 128u, 16383u, 16384u, 2097152u}) {
        ByteSink sink;
        sink.LengthPrefixedString(std::string(length, 'q'));
        const std::vector<uint8_t> bytes = sink.Take();
        ByteCursor cursor(bytes);
        std::string text;
        ASSERT_TRUE(cursor.ReadLengthPrefixedString(text)) << length;
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(cursor.Remaining(), 0u);
    }
}

TEST(LengthPrefixedString, RefusesBadPrefixes) {
    // The fourth prefix decodes to 2^32 - 1: four groups of ones, then 0x0f shifted left by 28.
    const std::vector<std::vector<uint8_t>> cases = {
        {},                                   // nothing
        {0x80},                               // prefix cut short
        {0x03, 'a', 'b'},                     // text cut short
        {0xff, 0xff, 0xff, 0xff, 0x0f},       // beyond 2^31 - 1
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, // six groups
    };
    for (const auto& bytes : cases) {
        ByteCursor cursor(bytes);
        // A failed read must leave the caller's text alone.
        std::string text = "kept";
        EXPECT_FALSE(cursor.ReadLengthPrefixedString(text));
        EXPECT_EQ(text, "kept");
    }
}

} // namespace
} // namespace engine::serial
