#pragma once

#include "engine/serial/ByteCursor.h"
#include "engine/serial/ClassObject.h"
#include "engine/serial/Result.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine::serial {

// Bounds on what one stream may make the reader build, so that a few bytes of a damaged or
// hostile file cannot ask for unbounded memory or recursion.
struct ReaderLimits {
    int maxDepth = 64;                     // nesting of records and chains of references
    size_t maxElements = size_t{1} << 18;  // class members and array elements, all objects
    size_t maxTextBytes = size_t{1} << 24; // text built, references to a string included
};

// Reads a binary object stream whose root is a class object. Every reference is resolved to
// the shared object it names; a stream that is truncated, inconsistent, cyclic, too deep, or
// uses records this model has no place for is refused with a message.
class Reader {
public:
    static Result<ObjectPtr> Read(std::span<const uint8_t> bytes, const ReaderLimits& limits = {});

private:
    using Node =
        std::variant<std::string, Int32ArrayPtr, StringArrayPtr, ObjectArrayPtr, ObjectPtr>;
    using Slot = std::variant<Value*, std::optional<std::string>*, ObjectPtr*>;

    struct Layout {
        std::string name;
        std::string library;
        std::vector<std::string> memberNames;
        std::vector<TypeInfo> memberTypes;
        size_t textBytes = 0;
    };

    // One value record as found in a member or array slot.
    struct Item {
        enum class Kind { Null, NullRun, Object, Primitive } kind = Kind::Null;
        int32_t count = 0; // NullRun
        int32_t id = 0;    // Object: inline or referenced
        Value primitive;   // Primitive
    };

    // A slot to fill with the object of `target` once the whole stream is read.
    struct Fixup {
        int32_t owner;
        int32_t target;
        Slot slot;
        BinaryType declared;
    };

    Reader(std::span<const uint8_t> bytes, const ReaderLimits& limits);

    bool ReadStream();
    bool ReadHeader();
    bool ReadRecord(RecordType type, int depth, Item& item);
    bool ReadItem(int depth, Item& item);
    bool ReadLibrary();
    bool ReadClass(RecordType type, int depth, int32_t& id);
    bool ReadLayout(RecordType type, Layout& layout);
    bool ReadTypeInfo(BinaryType binaryType, TypeInfo& type);
    bool ReadMembers(ClassObject& object, const Layout& layout, int32_t owner, int depth);
    bool ReadString(int32_t& id);
    bool ReadPrimitiveArray(int32_t& id);
    bool ReadStringArray(int depth, int32_t& id);
    bool ReadObjectArray(int depth, int32_t& id);
    bool ReadBinaryArray(int depth, int32_t& id);
    bool ReadInt32Elements(int32_t id, int32_t length);
    bool ReadObjectElements(int32_t id, TypeInfo elementType, int32_t length, int depth);
    bool ReadStringElements(int32_t id, int32_t length, int depth);
    bool ReadPrimitive(PrimitiveType type, Value& out);
    bool ReadLength(int32_t& length);
    bool ReadId(int32_t& id);

    bool Register(int32_t id, Node node);
    bool SpendElements(size_t count);
    bool SpendText(size_t bytes);
    bool CheckAcyclic();
    bool Visit(int32_t id, int depth, std::map<int32_t, int>& state,
               const std::multimap<int32_t, int32_t>& edges);
    bool ApplyFixups();
    bool Place(const Fixup& fixup, const Node& node);

    bool Fail(std::string message);

    ByteCursor cursor;
    ReaderLimits limits;
    std::string error;
    int32_t rootId = 0;
    size_t elementsLeft;
    size_t textLeft;
    std::map<int32_t, std::string> libraries;
    std::map<int32_t, Layout> layouts;
    std::map<int32_t, Node> nodes;
    std::vector<Fixup> fixups;
};

} // namespace engine::serial
