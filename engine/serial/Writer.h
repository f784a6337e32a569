#pragma once

#include "engine/serial/ByteSink.h"
#include "engine/serial/ClassObject.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::serial {

// Writes one object graph as a binary object stream, laid out as the platform's
// BinaryFormatter lays it out: the root first, nested objects and arrays as references to
// records that follow in first-seen order, strings inline, a repeated class by its id. The
// same graph always gives the same bytes.
class Writer {
public:
    static std::vector<uint8_t> Write(const ClassObject& root);

private:
    using Node =
        std::variant<const ClassObject*, const Int32Array*, const StringArray*, const ObjectArray*>;

    void WriteStream(const ClassObject& root);
    void WriteNode(const Node& node, int32_t id);
    void WriteClass(const ClassObject& object, int32_t id);
    void WriteInt32Array(const Int32Array& array, int32_t id);
    void WriteStringArray(const StringArray& array, int32_t id);
    void WriteObjectArray(const ObjectArray& array, int32_t id);

    void WriteValue(const TypeInfo& type, const Value& value);
    void WritePrimitive(PrimitiveType type, const Value& value);
    void WriteString(const std::string& text);
    void WriteReference(const Node& node);
    void WriteNulls(int32_t count);
    void WriteTypeInfo(const TypeInfo& type);
    void WriteAdditionalInfo(ByteSink& out, const TypeInfo& type);
    void EnsureLibrary(const std::string& library);

    int32_t NextId() { return ++lastId; }

    ByteSink sink;
    int32_t lastId = 0;
    std::deque<std::pair<Node, int32_t>> pending;
    std::unordered_map<const void*, int32_t> idOfNode;
    std::map<std::string, int32_t> idOfLibrary;
    std::unordered_map<std::string, int32_t> idOfClassLayout;
};

} // namespace engine::serial
