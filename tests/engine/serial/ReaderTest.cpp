/*
 * Checks that Reader turns a binary object stream back into a graph of objects and refuses streams
 * it cannot accept. Valid input comes from Writer, run over SampleGraph, or is put together with
 * StreamBytes. Damaged input is often a sound header, library and root class from Rooted, followed
 * by a bad tail. The last two tests use streams whose records are well formed but which nest too
 * deeply or cost more than the given ReaderLimits allow.
 */
#include "engine/serial/Reader.h"

#include "engine/serial/Writer.h"
#include "tests/engine/serial/StreamBytes.h"

#include <gtest/gtest.h>

namespace engine::serial {
namespace {

using testing::StreamBytes;

// A graph with every kind of value the model has, one array shared by two members and two
// objects of one class.
ObjectPtr SampleGraph() {
    auto shared = std::make_shared<Int32Array>(Int32Array{4, -5, 6});
    auto leaf = std::make_shared<ClassObject>("Leaf", "Lib");
    leaf->members.push_back({"n", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{9}});
    // The copy has the same layout as leaf but is a separate object, and its value 10 tells the
    // two apart after reading.
    auto otherLeaf = std::make_shared<ClassObject>(*leaf);
    otherLeaf->members[0].value = int32_t{10};
    auto leaves = std::make_shared<ObjectArray>();
    leaves->elementType = TypeInfo::Class("Leaf", "Lib");
    // Two nulls in a row make a run inside an array. leaf is also the child member, so identity
    // has to hold between an array item and a member.
    leaves->items = {leaf, nullptr, nullptr, otherLeaf};
    // A null text and an empty one must stay distinct. The last text has more UTF-8 bytes than
    // characters, so a length has to count bytes.
    auto texts = std::make_shared<StringArray>(StringArray{"a", std::nullopt, "", "日本"});

    auto root = std::make_shared<ClassObject>("Root", "Lib");
    // The value of big does not fit in 32 bits. boxed has a default TypeInfo, so its declaration
    // does not say that it holds an Int32 and the type has to travel with the value.
    root->members = {
        {"flag", TypeInfo::Primitive(PrimitiveType::Boolean), true},
        {"small", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{-7}},
        {"big", TypeInfo::Primitive(PrimitiveType::Int64), int64_t{1} << 40},
        {"ratio", TypeInfo::Primitive(PrimitiveType::Single), 0.3f},
        {"text", TypeInfo::String(), std::string("héllo")},
        {"none", TypeInfo::String(), std::monostate{}},
        {"first", TypeInfo::PrimitiveArray(PrimitiveType::Int32), shared},
        {"second", TypeInfo::PrimitiveArray(PrimitiveType::Int32), shared},
        {"texts", TypeInfo::StringArray(), texts},
        {"leaves", TypeInfo::Class("Leaf[]", "Lib"), leaves},
        {"child", TypeInfo::Class("Leaf", "Lib"), leaf},
        {"boxed", TypeInfo{}, int32_t{3}},
    };
    return root;
}

TEST(Reader, ReadsBackWhatTheWriterWrote) {
    const ObjectPtr root = SampleGraph();
    const std::vector<uint8_t> bytes = Writer::Write(*root);
    const auto read = Reader::Read(bytes);
    ASSERT_TRUE(read) << read.Error();

    // Writing the graph again must give identical bytes, which covers member order, declared types
    // and shared references at once. The checks below look at single values.
    EXPECT_EQ(Writer::Write(**read), bytes);
    EXPECT_EQ((*read)->name, "Root");
    EXPECT_EQ((*read)->library, "Lib");
    EXPECT_EQ(*(*read)->Get<int64_t>("big"), int64_t{1} << 40);
    EXPECT_EQ(*(*read)->Get<float>("ratio"), 0.3f);
    EXPECT_EQ(*(*read)->Get<std::string>("text"), "héllo");
    // Get gives a pointer to the stored value, so a non-null result for monostate means that the
    // member is there and holds null.
    EXPECT_NE((*read)->Get<std::monostate>("none"), nullptr);
    EXPECT_EQ(*(*read)->Get<int32_t>("boxed"), 3);
    const auto& texts = **(*read)->Get<StringArrayPtr>("texts");
    EXPECT_EQ(texts, (StringArray{"a", std::nullopt, "", "日本"}));

    // What was one object stays one object.
    EXPECT_EQ(*(*read)->Get<Int32ArrayPtr>("first"), *(*read)->Get<Int32ArrayPtr>("second"));
    const auto& leaves = **(*read)->Get<ObjectArrayPtr>("leaves");
    ASSERT_EQ(leaves.items.size(), 4u);
    // This compares pointers: the array item and the member must be the same object, not equal
    // copies.
    EXPECT_EQ(leaves.items[0], *(*read)->Get<ObjectPtr>("child"));
    EXPECT_EQ(leaves.items[1], nullptr);
    EXPECT_EQ(*leaves.items[3]->Get<int32_t>("n"), 10);
}

TEST(Reader, AcceptsWhatThePlatformWritesBesidesTheWriter) {
    // Untyped class records, a library between values, a reference back to an earlier string
    // and forward references to objects written after their holder.
    StreamBytes stream;
    // The class record is started by hand because Class writes only the typed kind. Its id 1 has
    // to match the root id in the header.
    stream.Header().Library(7, "Lib").Record(RecordType::ClassWithMembers).Int32(1);
    auto head = stream.Bytes();
    // Class info by hand: name "Root", three members a, b, c, library 7.
    ByteSink info;
    info.LengthPrefixedString("Root");
    info.Int32(3);
    info.LengthPrefixedString("a");
    info.LengthPrefixedString("b");
    info.LengthPrefixedString("c");
    // The record ends with the library id and lists no member types, so each value after it has to
    // show what it is by its own record type.
    info.Int32(7);
    auto infoBytes = info.Take();
    head.insert(head.end(), infoBytes.begin(), infoBytes.end());
    // In order: a gets text 3 inline, the library record fills no member, b points back to 3, and
    // c points to 4, which the array defines after the root's last member.
    auto values = StreamBytes()
                      .String(3, "shared")
                      .Library(8, "Other")
                      .Reference(3)
                      .Reference(4)
                      .Int32Array(4, 2, {5, 6})
                      .End()
                      .Bytes();
    head.insert(head.end(), values.begin(), values.end());

    const auto read = Reader::Read(head);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ((*read)->library, "Lib");
    EXPECT_EQ(*(*read)->Get<std::string>("a"), "shared");
    EXPECT_EQ(*(*read)->Get<std::string>("b"), "shared");
    EXPECT_EQ(**(*read)->Get<Int32ArrayPtr>("c"), (Int32Array{5, 6}));
}

TEST(Reader, RefusesEveryTruncationOfAValidStream) {
    const std::vector<uint8_t> bytes = Writer::Write(*SampleGraph());
    // The longest prefix lacks just one byte, the closing MessageEnd record, and even that must be
    // refused.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(Reader::Read(std::span(bytes).first(length))) << "prefix of " << length;
}

// Streams whose root is class "R" (id 1, library 2) with the members given, then the rest.
std::vector<uint8_t> Rooted(std::initializer_list<std::string_view> members, BinaryType type,
                            StreamBytes rest) {
    // The header names root id 1 by default, which the class then defines, and library 2 is known
    // before the class refers to it. With a valid member type the stream is sound up to here, so a
    // refusal comes from rest.
    auto head = StreamBytes().Header().Library(2, "Lib").Class(1, "R", members, type, 2).Bytes();
    auto tail = rest.Bytes();
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct DamagedStream {
    const char* fault;
    std::vector<uint8_t> bytes;
};

// A case is useful when the rest of its stream is sound, so that the refusal can be put down to
// the fault it names. The Double member, for example, is followed by two zero Int32 values, the
// eight bytes a Double takes, so the stream is not simply cut short. The jagged array has length
// 0, so it owes no items. Keep to this when adding a case.
TEST(Reader, RefusesDamagedStreams) {
    // The string prefix ff ff ff ff 07 decodes to 2^31 - 1, which is well formed, so there it is
    // the text that runs short; the prefix of six groups is bad in itself. In the huge run of
    // nulls the array length and the run agree, so only their size is at fault, while the next
    // case puts 3 nulls into 2 places. Three cases close a loop: object 1 to itself, 1 to 3 and
    // back, and array 3 holding itself.
    const std::vector<DamagedStream> cases = {
        {"empty input", {}},
        {"no header", StreamBytes().End().Bytes()},
        {"unknown version", StreamBytes().Header(1, 2).End().Bytes()},
        {"no root", StreamBytes().Header().End().Bytes()},
        {"root is a string", StreamBytes().Header().String(1, "x").End().Bytes()},
        {"unknown record type", StreamBytes().Header().Record(RecordType(0x30)).End().Bytes()},
        {"method call record", StreamBytes().Header().Byte(21).End().Bytes()},
        {"stray reference", StreamBytes().Header().Reference(1).End().Bytes()},
        {"no end record", Rooted({"a"}, BinaryType::String, StreamBytes().Null())},
        {"huge member count", StreamBytes()
                                  .Header()
                                  .Library(2, "L")
                                  .Record(RecordType::ClassWithMembersAndTypes)
                                  .Int32(1)
                                  .Byte(1)
                                  .Byte('R')
                                  .Int32(0x7fffffff)
                                  .End()
                                  .Bytes()},
        {"negative member count", StreamBytes()
                                      .Header()
                                      .Library(2, "L")
                                      .Record(RecordType::ClassWithMembersAndTypes)
                                      .Int32(1)
                                      .Byte(1)
                                      .Byte('R')
                                      .Int32(-1)
                                      .End()
                                      .Bytes()},
        {"huge string length", Rooted({"a"}, BinaryType::String,
                                      StreamBytes()
                                          .Record(RecordType::BinaryObjectString)
                                          .Int32(3)
                                          .Byte(0xff)
                                          .Byte(0xff)
                                          .Byte(0xff)
                                          .Byte(0xff)
                                          .Byte(0x07)
                                          .Byte('x')
                                          .End())},
        {"length prefix of six groups", Rooted({"a"}, BinaryType::String,
                                               StreamBytes()
                                                   .Record(RecordType::BinaryObjectString)
                                                   .Int32(3)
                                                   .Byte(0x80)
                                                   .Byte(0x80)
                                                   .Byte(0x80)
                                                   .Byte(0x80)
                                                   .Byte(0x80)
                                                   .Byte(0x00)
                                                   .End())},
        {"huge int array", Rooted({"a"}, BinaryType::PrimitiveArray,
                                  StreamBytes().Reference(3).Int32Array(3, 0x7fffffff, {1}).End())},
        {"negative array length", Rooted({"a"}, BinaryType::PrimitiveArray,
                                         StreamBytes().Reference(3).Int32Array(3, -1).End())},
        {"huge run of nulls",
         Rooted({"a"}, BinaryType::StringArray,
                StreamBytes().Reference(3).StringArray(3, 0x7fffffff).Nulls(0x7fffffff).End())},
        {"null run beyond its array",
         Rooted({"a"}, BinaryType::StringArray,
                StreamBytes().Reference(3).StringArray(3, 2).Nulls(3).End())},
        {"null run in a member", Rooted({"a"}, BinaryType::String, StreamBytes().Nulls(2).End())},
        {"reference to a missing object",
         Rooted({"a"}, BinaryType::String, StreamBytes().Reference(9).End())},
        {"object id defined twice",
         Rooted({"a", "b"}, BinaryType::String, StreamBytes().String(3, "x").String(3, "y").End())},
        {"object referring to itself",
         Rooted({"a"}, BinaryType::Object, StreamBytes().Reference(1).End())},
        {"two objects referring to each other",
         Rooted({"a"}, BinaryType::Object,
                StreamBytes()
                    .Reference(3)
                    .Class(3, "S", {"b"}, BinaryType::Object, 2)
                    .Reference(1)
                    .End())},
        {"array holding itself",
         Rooted({"a"}, BinaryType::Object, StreamBytes().ObjectArray(3, 1).Reference(3).End())},
        {"unknown library",
         StreamBytes().Header().Class(1, "R", {"a"}, BinaryType::String, 5).Null().End().Bytes()},
        {"unknown class metadata", StreamBytes().Header().ClassWithId(1, 8).End().Bytes()},
        {"unknown member type", Rooted({"a"}, BinaryType(9), StreamBytes().Null().End())},
        {"unknown primitive type",
         StreamBytes()
             .Header()
             .Library(2, "L")
             .Class(1, "R", {"a"}, BinaryType::Primitive, 2, PrimitiveType(4))
             .Int32(0)
             .End()
             .Bytes()},
        {"unsupported primitive type",
         StreamBytes()
             .Header()
             .Library(2, "L")
             .Class(1, "R", {"a"}, BinaryType::Primitive, 2, PrimitiveType::Double)
             .Int32(0)
             .Int32(0)
             .End()
             .Bytes()},
        {"array where a text belongs",
         Rooted({"a"}, BinaryType::String, StreamBytes().Int32Array(3, 1, {1}).End())},
        {"text where an array belongs",
         Rooted({"a"}, BinaryType::PrimitiveArray, StreamBytes().String(3, "x").End())},
        {"reference to an object of the wrong kind",
         Rooted({"a"}, BinaryType::PrimitiveArray,
                StreamBytes().Reference(3).String(3, "x").End())},
        {"number where a text belongs", Rooted({"a"}, BinaryType::String,
                                               StreamBytes()
                                                   .Record(RecordType::MemberPrimitiveTyped)
                                                   .Byte(uint8_t(PrimitiveType::Int32))
                                                   .Int32(1)
                                                   .End())},
        {"text among an array's objects",
         Rooted({"a"}, BinaryType::Object, StreamBytes().ObjectArray(3, 1).String(4, "x").End())},
        {"jagged array", Rooted({"a"}, BinaryType::Object,
                                StreamBytes()
                                    .Record(RecordType::BinaryArray)
                                    .Int32(3)
                                    .Byte(1)
                                    .Int32(1)
                                    .Int32(0)
                                    .Byte(2)
                                    .End())},
    };
    for (const DamagedStream& damaged : cases) {
        const auto read = Reader::Read(damaged.bytes);
        EXPECT_FALSE(read) << damaged.fault;
        EXPECT_FALSE(read.Error().empty()) << damaged.fault;
    }
}

TEST(Reader, RefusesNestingBeyondItsLimit) {
    // Objects nested inline, and objects chained by references, each one level deeper.
    const int depth = 200;
    // Each class opens inside the next member of the one before it, so the records themselves are
    // nested. The Null fills the innermost member and leaves depth as the only fault.
    StreamBytes inlineNesting;
    inlineNesting.Header().Library(2, "L");
    for (int i = 1; i <= depth; ++i)
        inlineNesting.Class(i, "N", {"next"}, BinaryType::Object, 2);
    inlineNesting.Null().End();
    // Here each class is complete once its reference is read, so the records lie flat: 1 points to
    // 2, 2 to 3, and 200 to the text with id 201. Counting nested records alone would miss this
    // depth; resolved references have to count too.
    StreamBytes chain;
    chain.Header().Library(2, "L");
    for (int i = 1; i <= depth; ++i)
        chain.Class(i, "N", {"next"}, BinaryType::Object, 2).Reference(i + 1);
    chain.String(depth + 1, "end").End();

    EXPECT_FALSE(Reader::Read(inlineNesting.Bytes()));
    EXPECT_FALSE(Reader::Read(chain.Bytes()));
}

TEST(Reader, KeepsWithinItsBudgets) {
    // One text referred to many times costs its length each time.
    StreamBytes manyReferences;
    manyReferences.Header().Library(2, "L").Class(1, "R", {"a", "b", "c"}, BinaryType::String, 2);
    manyReferences.String(3, "12345678").Reference(3).Reference(3).End();
    const auto bytes = manyReferences.Bytes();
    // The text of 8 characters counts three times, which makes 24, and the names L, R, a, b and c
    // add 5. That gives 29, so a third limit of 29 just passes and 28 does not.
    EXPECT_TRUE(Reader::Read(bytes, ReaderLimits{64, 100, 29}));
    EXPECT_FALSE(Reader::Read(bytes, ReaderLimits{64, 100, 28}));

    // A class record repeated by id costs its members each time.
    StreamBytes repeated;
    repeated.Header().Library(2, "L").Class(1, "R", {"a", "b"}, BinaryType::Object, 2);
    // Both root members are forward references. Objects 3 and 4 then borrow the layout of class 1,
    // so two nulls fill each of them.
    repeated.Reference(3)
        .Reference(4)
        .ClassWithId(3, 1)
        .Null()
        .Null()
        .ClassWithId(4, 1)
        .Null()
        .Null()
        .End();
    const auto repeatedBytes = repeated.Bytes();
    // Three objects with two members each make 6, which just fits the second limit; 5 is one too
    // few.
    EXPECT_TRUE(Reader::Read(repeatedBytes, ReaderLimits{64, 6, 100}));
    EXPECT_FALSE(Reader::Read(repeatedBytes, ReaderLimits{64, 5, 100}));
}

} // namespace
} // namespace engine::serial
