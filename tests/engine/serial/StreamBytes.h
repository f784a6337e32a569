/*
 * Builds raw stream bytes through one ByteSink, to which the calls append in order. The record
 * calls return the builder, so a stream is written as a chain from Header to End, with Bytes as
 * the last step. Ids, counts and the order of records are written as given and not checked, so a
 * test can also assemble a stream that breaks the rules. Record, Int32 and Byte add loose pieces
 * for layouts that the other calls do not cover.
 */
#pragma once

#include "engine/serial/ByteSink.h"
#include "engine/serial/RecordTypes.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine::serial::testing {

// Hand-assembles binary object streams, valid or damaged, record by record.
class StreamBytes {
public:
    // Writes 17 bytes: the record type and four Int32 values.
    StreamBytes& Header(int32_t rootId = 1, int32_t major = 1) {
        Record(RecordType::SerializedStreamHeader);
        sink.Int32(rootId);
        sink.Int32(-1);
        sink.Int32(major);
        sink.Int32(0);
        return *this;
    }
    StreamBytes& Library(int32_t id, std::string_view name) {
        Record(RecordType::BinaryLibrary);
        sink.Int32(id);
        sink.LengthPrefixedString(name);
        return *this;
    }
    // A user class record whose members are all of the same binary type (no extra type info
    // except for Primitive, which takes `primitive`).
    StreamBytes& Class(int32_t id, std::string_view name,
                       std::initializer_list<std::string_view> members, BinaryType type,
                       int32_t libraryId, PrimitiveType primitive = PrimitiveType::Int32) {
        Record(RecordType::ClassWithMembersAndTypes);
        sink.Int32(id);
        sink.LengthPrefixedString(name);
        sink.Int32(int32_t(members.size()));
        for (std::string_view member : members)
            sink.LengthPrefixedString(member);
        // The types of all members come first, then any extra type bytes, then the library id. Two
        // Int32 members give 00 00 08 08 before the id.
        for (size_t i = 0; i < members.size(); ++i)
            sink.Byte(uint8_t(type));
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray)
            for (size_t i = 0; i < members.size(); ++i)
                sink.Byte(uint8_t(primitive));
        sink.Int32(libraryId);
        return *this;
    }
    // The layout comes from the class defined under metadataId, so only the member values have to
    // follow.
    StreamBytes& ClassWithId(int32_t id, int32_t metadataId) {
        Record(RecordType::ClassWithId);
        sink.Int32(id);
        sink.Int32(metadataId);
        return *this;
    }
    StreamBytes& String(int32_t id, std::string_view text) {
        Record(RecordType::BinaryObjectString);
        sink.Int32(id);
        sink.LengthPrefixedString(text);
        return *this;
    }
    // length is written whatever the number of items, so Int32Array(3, 0x7fffffff, {1}) claims far
    // more than it holds.
    StreamBytes& Int32Array(int32_t id, int32_t length, std::initializer_list<int32_t> items = {}) {
        Record(RecordType::ArraySinglePrimitive);
        sink.Int32(id);
        sink.Int32(length);
        sink.Byte(uint8_t(PrimitiveType::Int32));
        for (int32_t item : items)
            sink.Int32(item);
        return *this;
    }
    // Writes only the head; the caller adds the items as records of their own, such as Nulls or
    // String.
    StreamBytes& StringArray(int32_t id, int32_t length) {
        Record(RecordType::ArraySingleString);
        sink.Int32(id);
        sink.Int32(length);
        return *this;
    }
    StreamBytes& ObjectArray(int32_t id, int32_t length) {
        Record(RecordType::ArraySingleObject);
        sink.Int32(id);
        sink.Int32(length);
        return *this;
    }
    StreamBytes& Reference(int32_t id) {
        Record(RecordType::MemberReference);
        sink.Int32(id);
        return *this;
    }
    StreamBytes& Null() { return Record(RecordType::ObjectNull); }
    StreamBytes& Nulls(int32_t count) {
        Record(RecordType::ObjectNullMultiple);
        sink.Int32(count);
        return *this;
    }
    StreamBytes& Int32(int32_t value) {
        sink.Int32(value);
        return *this;
    }
    StreamBytes& Byte(uint8_t value) {
        sink.Byte(value);
        return *this;
    }
    StreamBytes& End() { return Record(RecordType::MessageEnd); }

    // A cast such as RecordType(0x30) is written like any other type, which is how a test gets an
    // unknown record into a stream.
    StreamBytes& Record(RecordType type) {
        sink.Byte(uint8_t(type));
        return *this;
    }

    std::vector<uint8_t> Bytes() { return sink.Take(); }

private:
    ByteSink sink;
};

} // namespace engine::serial::testing
