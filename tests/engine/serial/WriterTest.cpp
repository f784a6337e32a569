/*
 * Pins down the bytes that Writer produces. The first test compares a whole stream, while the
 * others search the output for the part that matters: the short record for a second object of a
 * known class, and the encodings for nulls in an array. The null test also reads each stream back
 * through Reader.
 */
#include "engine/serial/Writer.h"

#include "engine/serial/Reader.h"

#include <gtest/gtest.h>

namespace engine::serial {
namespace {

TEST(Writer, LaysOutARecordAsThePlatformSerialiserDoes) {
    ClassObject root("P", "L");
    root.members = {
        {"n", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{7}},
        {"s", TypeInfo::String(), std::string("hi")},
        {"a", TypeInfo::PrimitiveArray(PrimitiveType::Int32),
         std::make_shared<Int32Array>(Int32Array{1, 2})},
    };
    // Ids run 1 for the root, 2 for the library, 3 for the text and 4 for the array. The text
    // stands inside the class record, while the array leaves a reference there and follows
    // afterwards. In the type row 00 01 07 are for n, s and a; then one 08 belongs to n and one to
    // the elements of a, as a string needs no extra byte.
    const std::vector<uint8_t> expected = {
        0x00, 1,    0,    0,    0,    0xff, 0xff, 0xff, 0xff,
        1,    0,    0,    0,    0,    0,    0,    0, // header, root 1
        0x0c, 2,    0,    0,    0,    1,    'L',     // library 2
        0x05, 1,    0,    0,    0,    1,    'P',  3,    0,
        0,    0,    1,    'n',  1,    's',  1,    'a',     // class P, 3 members
        0x00, 0x01, 0x07, 0x08, 0x08, 2,    0,    0,    0, // types, library 2
        7,    0,    0,    0,                               // n
        0x06, 3,    0,    0,    0,    2,    'h',  'i',     // s inline, id 3
        0x09, 4,    0,    0,    0,                         // a by reference
        0x0f, 4,    0,    0,    0,    2,    0,    0,    0,
        0x08, 1,    0,    0,    0,    2,    0,    0,    0, // the int array
        0x0b,
    };
    EXPECT_EQ(Writer::Write(root), expected);
}

TEST(Writer, WritesASecondObjectOfAClassByItsFirstId) {
    auto first = std::make_shared<ClassObject>("Pair", "L");
    first->members = {{"v", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{1}}};
    // The copy is a new object with the same layout, so it needs a record of its own and not just
    // a reference to first.
    auto second = std::make_shared<ClassObject>(*first);
    auto items = std::make_shared<ObjectArray>();
    items->elementType = TypeInfo::Class("Pair", "L");
    items->items = {first, second};
    ClassObject root("Root", "L");
    root.members = {{"items", TypeInfo::Class("Pair[]", "L"), items}};

    const std::vector<uint8_t> bytes = Writer::Write(root);
    const std::string text(bytes.begin(), bytes.end());
    // The pattern is the length 4, the name and the low byte of the member count 1. "Pair[]" has
    // length 6 and does not match.
    EXPECT_EQ(text.find("\x04Pair\x01", 0), text.rfind("\x04Pair\x01")) << "one full Pair record";
    // Ids: root 1, library 2, array 3, pairs 4 and 5; pair 5 refers to the layout of 4.
    const std::string classWithId("\x01\x05\0\0\0\x04\0\0\0", 9);
    EXPECT_NE(text.find(classWithId), std::string::npos);
}

struct NullRun {
    int32_t nulls;
    std::vector<uint8_t> encoding;
};

TEST(Writer, EncodesRunsOfNullsInArrays) {
    // A lone null has its own record, 255 is the longest run that fits the one-byte count, and 256
    // takes four bytes, low byte first.
    const std::vector<NullRun> cases = {
        {1, {0x0a}},
        {2, {0x0d, 2}},
        {255, {0x0d, 255}},
        {256, {0x0e, 0, 1, 0, 0}},
    };
    for (const NullRun& run : cases) {
        // The sized constructor supplies the nulls, and the text pushed after them ends the run.
        auto texts = std::make_shared<StringArray>(size_t(run.nulls));
        texts->push_back("x");
        ClassObject root("R", "");
        root.members = {{"t", TypeInfo::StringArray(), texts}};
        const std::vector<uint8_t> bytes = Writer::Write(root);
        const std::vector<uint8_t> arrayHead = {0x11, 2, 0, 0, 0};
        const auto at = std::search(bytes.begin(), bytes.end(), arrayHead.begin(), arrayHead.end());
        ASSERT_NE(at, bytes.end());
        const auto nulls = at + 9; // record, id, length
        EXPECT_TRUE(std::equal(run.encoding.begin(), run.encoding.end(), nulls)) << run.nulls;

        const auto read = Reader::Read(bytes);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(**(*read)->Get<StringArrayPtr>("t"), *texts) << run.nulls;
    }
}

} // namespace
} // namespace engine::serial
