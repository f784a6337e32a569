/*
 * Decodes a binary object stream in two passes. The first reads records in order, stores each
 * object under its id, and notes every slot that names an object as a fixup, since the target may
 * come later in the stream. After the end record the references are checked for missing targets,
 * cycles and depth, and only then are the slots filled. Element and text budgets shared by the
 * whole stream are charged along the way. Methods report failure by returning false, and the error
 * text of the first failure is what the caller gets.
 */
#include "engine/serial/Reader.h"

#include <algorithm>

namespace engine::serial {

namespace {

// Codes run from 1 to 18 with a gap at 4. Passing here only makes a type valid in a declaration;
// ReadPrimitive handles four of them and refuses the rest.
bool IsKnownPrimitive(uint8_t type) {
    return type >= 1 && type <= 18 && type != 4;
}

// Whether a member declared with `declared` may hold `node`.
template <class Node> bool Accepts(BinaryType declared, const Node& node) {
    switch (declared) {
    case BinaryType::String:
        return std::holds_alternative<std::string>(node);
    case BinaryType::PrimitiveArray:
        return std::holds_alternative<Int32ArrayPtr>(node);
    case BinaryType::StringArray:
        return std::holds_alternative<StringArrayPtr>(node);
    case BinaryType::ObjectArray:
        return std::holds_alternative<ObjectArrayPtr>(node);
    // Arrays of a named class are declared as a class too, such as "Item[]", so an object array
    // fits here as well as a class object.
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return std::holds_alternative<ObjectPtr>(node) ||
               std::holds_alternative<ObjectArrayPtr>(node);
    case BinaryType::Object:
        return true;
    // Primitive members are read in place by ReadMembers and never become fixups, so no node can
    // fit one.
    case BinaryType::Primitive:
        break;
    }
    return false;
}

} // namespace

Result<ObjectPtr> Reader::Read(std::span<const uint8_t> bytes, const ReaderLimits& limits) {
    Reader reader(bytes, limits);
    if (!reader.ReadStream()) return Result<ObjectPtr>::Failure(reader.error);
    // The header names the root by id alone, so the id may be undefined or belong to a string or
    // an array. The returned pointer shares ownership, which keeps the object graph alive after
    // the local reader is gone.
    const auto root = reader.nodes.find(reader.rootId);
    if (root == reader.nodes.end() || !std::holds_alternative<ObjectPtr>(root->second))
        return Result<ObjectPtr>::Failure("the root is not a class object");
    return std::get<ObjectPtr>(root->second);
}

Reader::Reader(std::span<const uint8_t> bytes, const ReaderLimits& limits)
    : cursor(bytes), limits(limits), elementsLeft(limits.maxElements),
      textLeft(limits.maxTextBytes) {}

bool Reader::Fail(std::string message) {
    // The first message wins, so a caller that fails in turn cannot hide the cause. Failures found
    // after the end record report the position where reading stopped, not that of the faulty
    // reference.
    if (error.empty())
        error = std::move(message) + " (at byte " + std::to_string(cursor.Position()) + ")";
    return false;
}

bool Reader::ReadStream() {
    if (!ReadHeader()) return false;
    for (;;) {
        uint8_t type = 0;
        if (!cursor.ReadByte(type)) return Fail("the stream ends before its end record");
        // Reading stops at the end record, and bytes after it are not looked at.
        if (type == uint8_t(RecordType::MessageEnd)) break;
        if (type == uint8_t(RecordType::BinaryLibrary)) {
            if (!ReadLibrary()) return false;
            continue;
        }
        Item item;
        if (!ReadRecord(RecordType(type), 0, item)) return false;
        // Nulls and bare primitives have no slot to go to at this level. Inline objects have
        // registered themselves by now, so the id test matters for a reference record, which may
        // only name an object already read.
        if (item.kind != Item::Kind::Object || !nodes.contains(item.id))
            return Fail("a value record stands outside any object");
    }
    // The order matters: the check proves that every target exists, which ApplyFixups relies on,
    // and it refuses cycles before shared pointers could form a ring that keeps itself alive.
    return CheckAcyclic() && ApplyFixups();
}

bool Reader::ReadHeader() {
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    // The header takes 17 bytes: one for the record type and four for each of the four integers.
    // The second integer is read only to move past it.
    if (!cursor.ReadByte(type) || type != uint8_t(RecordType::SerializedStreamHeader))
        return Fail("no stream header");
    if (!cursor.ReadInt32(rootId) || !cursor.ReadInt32(headerId) || !cursor.ReadInt32(major) ||
        !cursor.ReadInt32(minor))
        return Fail("truncated stream header");
    if (major != 1 || minor != 0) return Fail("unsupported stream version");
    return true;
}

bool Reader::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!cursor.ReadInt32(id) || !cursor.ReadLengthPrefixedString(name))
        return Fail("truncated library record");
    if (!libraries.emplace(id, std::move(name)).second) return Fail("library id defined twice");
    return true;
}

// Library records may stand in front of any value, so they are taken in here until a value record
// appears. They do not use up a member or array slot.
bool Reader::ReadItem(int depth, Item& item) {
    for (;;) {
        uint8_t type = 0;
        if (!cursor.ReadByte(type)) return Fail("truncated value");
        if (type != uint8_t(RecordType::BinaryLibrary))
            return ReadRecord(RecordType(type), depth, item);
        if (!ReadLibrary()) return false;
    }
}

bool Reader::ReadRecord(RecordType type, int depth, Item& item) {
    // Top-level records have depth 0 and each enclosing class or array adds 1. With the default
    // limit of 64, a record at depth 64 is read and one at 65 is refused, which bounds the
    // recursion.
    if (depth > limits.maxDepth) return Fail("records nest too deep");
    item = Item{};
    switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
        item.kind = Item::Kind::Object;
        return ReadClass(type, depth, item.id);
    case RecordType::BinaryObjectString:
        item.kind = Item::Kind::Object;
        return ReadString(item.id);
    case RecordType::BinaryArray:
        item.kind = Item::Kind::Object;
        return ReadBinaryArray(depth, item.id);
    case RecordType::ArraySinglePrimitive:
        item.kind = Item::Kind::Object;
        return ReadPrimitiveArray(item.id);
    case RecordType::ArraySingleObject:
        item.kind = Item::Kind::Object;
        return ReadObjectArray(depth, item.id);
    case RecordType::ArraySingleString:
        item.kind = Item::Kind::Object;
        return ReadStringArray(depth, item.id);
    // Only the id is kept. The object it names may not have been read yet, so its existence is
    // checked in CheckAcyclic.
    case RecordType::MemberReference:
        item.kind = Item::Kind::Object;
        return cursor.ReadInt32(item.id) || Fail("truncated reference");
    case RecordType::MemberPrimitiveTyped: {
        uint8_t primitive = 0;
        item.kind = Item::Kind::Primitive;
        if (!cursor.ReadByte(primitive)) return Fail("truncated primitive");
        return ReadPrimitive(PrimitiveType(primitive), item.primitive);
    }
    // The reset above left the kind at Null, so there is nothing to set.
    case RecordType::ObjectNull:
        return true;
    case RecordType::ObjectNullMultiple256: {
        uint8_t count = 0;
        item.kind = Item::Kind::NullRun;
        if (!cursor.ReadByte(count)) return Fail("truncated null run");
        // A byte gives runs of up to 255. Zero passes here and is refused by the array readers.
        item.count = count;
        return true;
    }
    case RecordType::ObjectNullMultiple:
        item.kind = Item::Kind::NullRun;
        return ReadLength(item.count);
    default:
        return Fail("unexpected record type " + std::to_string(int(type)));
    }
}

bool Reader::ReadClass(RecordType type, int depth, int32_t& id) {
    if (!ReadId(id)) return false;
    const Layout* layout = nullptr;
    // This record carries no layout of its own; it names an earlier object whose layout it reuses.
    // Layouts are therefore stored under the id of the object that introduced them.
    if (type == RecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!cursor.ReadInt32(metadataId)) return Fail("truncated class record");
        const auto known = layouts.find(metadataId);
        if (known == layouts.end()) return Fail("class record refers to unknown metadata");
        layout = &known->second;
    } else {
        Layout read;
        if (!ReadLayout(type, read)) return false;
        auto [entry, isNew] = layouts.emplace(id, std::move(read));
        if (!isNew) return Fail("object id defined twice");
        // Nested classes add layouts while this one is in use. Entries of a std::map do not move
        // on insertion, so the pointer stays valid.
        layout = &entry->second;
    }
    const size_t memberCount = layout->memberNames.size();
    // Each object copies the layout's names, so the cost is charged per object and not per layout.
    // With 64 KiB of text in a layout, the default budget of 16 MiB covers at most 256 objects,
    // however short their records are.
    if (!SpendElements(memberCount) || !SpendText(layout->textBytes)) return false;
    auto object = std::make_shared<ClassObject>(layout->name, layout->library);
    // The members get their final size before any value is read, because fixups keep addresses of
    // these values and a growing vector would move them.
    object->members.resize(memberCount);
    for (size_t i = 0; i < memberCount; ++i) {
        object->members[i].name = layout->memberNames[i];
        object->members[i].type = layout->memberTypes[i];
    }
    // Registering before the members are read claims the id against nested records and keeps the
    // object alive for the fixups that point into it.
    if (!Register(id, object)) return false;
    return ReadMembers(*object, *layout, id, depth + 1);
}

bool Reader::ReadLayout(RecordType type, Layout& layout) {
    int32_t memberCount = 0;
    if (!cursor.ReadLengthPrefixedString(layout.name) || !cursor.ReadInt32(memberCount))
        return Fail("truncated class record");
    // Each member name needs at least one byte for its length, so a larger count cannot be
    // genuine. The test comes before anything is allocated by that count.
    if (memberCount < 0 || size_t(memberCount) > cursor.Remaining())
        return Fail("member count beyond the stream");
    layout.textBytes = layout.name.size();
    for (int32_t i = 0; i < memberCount; ++i) {
        std::string name;
        if (!cursor.ReadLengthPrefixedString(name)) return Fail("truncated member name");
        layout.textBytes += name.size();
        layout.memberNames.push_back(std::move(name));
    }
    const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                       type == RecordType::ClassWithMembersAndTypes;
    // Records without type information treat every member as Object, which accepts any node and
    // reads no extra bytes in ReadTypeInfo.
    std::vector<uint8_t> binaryTypes(static_cast<size_t>(memberCount),
                                     static_cast<uint8_t>(BinaryType::Object));
    if (typed)
        for (uint8_t& binaryType : binaryTypes)
            if (!cursor.ReadByte(binaryType)) return Fail("truncated member types");
    // The type codes come as one block and the details of each type follow in the same order,
    // hence two passes over the members.
    for (const uint8_t binaryType : binaryTypes) {
        TypeInfo info;
        if (!ReadTypeInfo(BinaryType(binaryType), info)) return false;
        layout.textBytes += info.className.size() + info.library.size();
        layout.memberTypes.push_back(std::move(info));
    }
    // The library id is stored after all member information. System classes have none, and their
    // library stays empty.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        int32_t libraryId = 0;
        if (!cursor.ReadInt32(libraryId)) return Fail("truncated class record");
        const auto library = libraries.find(libraryId);
        if (library == libraries.end()) return Fail("class refers to an unknown library");
        layout.library = library->second;
        layout.textBytes += layout.library.size();
    }
    return true;
}

bool Reader::ReadTypeInfo(BinaryType binaryType, TypeInfo& type) {
    type.binaryType = binaryType;
    // How many bytes follow depends on the type: a primitive code, a class name, a class name with
    // a library id, or nothing. A code outside the enumeration matches no case and fails below the
    // switch.
    switch (binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: {
        uint8_t primitive = 0;
        if (!cursor.ReadByte(primitive)) return Fail("truncated member type");
        if (!IsKnownPrimitive(primitive)) return Fail("unknown primitive type");
        type.primitiveType = PrimitiveType(primitive);
        return true;
    }
    case BinaryType::SystemClass:
        return cursor.ReadLengthPrefixedString(type.className) || Fail("truncated member type");
    case BinaryType::Class: {
        int32_t libraryId = 0;
        if (!cursor.ReadLengthPrefixedString(type.className) || !cursor.ReadInt32(libraryId))
            return Fail("truncated member type");
        const auto library = libraries.find(libraryId);
        if (library == libraries.end()) return Fail("member type refers to an unknown library");
        type.library = library->second;
        return true;
    }
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
        return true;
    }
    return Fail("unknown member type");
}

bool Reader::ReadMembers(ClassObject& object, const Layout& layout, int32_t owner, int depth) {
    for (size_t i = 0; i < layout.memberTypes.size(); ++i) {
        const TypeInfo& type = layout.memberTypes[i];
        Value& slot = object.members[i].value;
        // A declared primitive is stored as bare bytes without a record type, so it must not go
        // through ReadItem.
        if (type.binaryType == BinaryType::Primitive) {
            if (!ReadPrimitive(type.primitiveType, slot)) return false;
            continue;
        }
        Item item;
        if (!ReadItem(depth, item)) return false;
        switch (item.kind) {
        // The slot keeps its empty value.
        case Item::Kind::Null:
            break;
        case Item::Kind::NullRun:
            return Fail("a null run outside an array");
        case Item::Kind::Primitive:
            // A primitive with its own record fits only a member declared as Object; other
            // declared types expect an object.
            if (type.binaryType != BinaryType::Object) return Fail("wrong member type");
            slot = std::move(item.primitive);
            break;
        case Item::Kind::Object:
            // The declared type travels with the fixup, because the kind of the target can be
            // checked only once it has been read.
            fixups.push_back({owner, item.id, &slot, type.binaryType});
            break;
        }
    }
    return true;
}

// The value is stored under its exact type, and MemberReader later asks for that same type: an
// Int32 member cannot be read as Int64. Leaving the switch by break means the stream ended too
// soon.
bool Reader::ReadPrimitive(PrimitiveType type, Value& out) {
    switch (type) {
    case PrimitiveType::Boolean: {
        uint8_t value = 0;
        if (!cursor.ReadByte(value)) break;
        out = value != 0;
        return true;
    }
    case PrimitiveType::Int32: {
        int32_t value = 0;
        if (!cursor.ReadInt32(value)) break;
        out = value;
        return true;
    }
    case PrimitiveType::Int64: {
        int64_t value = 0;
        if (!cursor.ReadInt64(value)) break;
        out = value;
        return true;
    }
    case PrimitiveType::Single: {
        float value = 0;
        if (!cursor.ReadFloat(value)) break;
        out = value;
        return true;
    }
    default:
        return Fail("unsupported primitive type " + std::to_string(int(type)));
    }
    return Fail("truncated primitive");
}

// The text budget is not charged here, since this copy is no longer than its bytes in the stream.
// Place charges each copy put into a slot.
bool Reader::ReadString(int32_t& id) {
    std::string text;
    if (!ReadId(id)) return false;
    if (!cursor.ReadLengthPrefixedString(text)) return Fail("truncated string");
    return Register(id, std::move(text));
}

bool Reader::ReadPrimitiveArray(int32_t& id) {
    int32_t length = 0;
    uint8_t primitive = 0;
    if (!ReadId(id) || !ReadLength(length)) return false;
    if (!cursor.ReadByte(primitive)) return Fail("truncated array");
    if (PrimitiveType(primitive) != PrimitiveType::Int32)
        return Fail("unsupported array element type");
    return ReadInt32Elements(id, length);
}

bool Reader::ReadStringArray(int depth, int32_t& id) {
    int32_t length = 0;
    return ReadId(id) && ReadLength(length) && ReadStringElements(id, length, depth + 1);
}

bool Reader::ReadObjectArray(int depth, int32_t& id) {
    int32_t length = 0;
    // This record does not state an element type, so the array gets a default one.
    return ReadId(id) && ReadLength(length) &&
           ReadObjectElements(id, TypeInfo{}, length, depth + 1);
}

bool Reader::ReadBinaryArray(int depth, int32_t& id) {
    uint8_t shape = 0, elementType = 0;
    int32_t rank = 0, length = 0;
    if (!ReadId(id) || !cursor.ReadByte(shape) || !cursor.ReadInt32(rank))
        return Fail("truncated array");
    // Just one length is read below, which describes an array of one dimension.
    if (BinaryArrayType(shape) != BinaryArrayType::Single || rank != 1)
        return Fail("unsupported array shape");
    if (!ReadLength(length)) return false;
    if (!cursor.ReadByte(elementType)) return Fail("truncated array");
    TypeInfo type;
    if (!ReadTypeInfo(BinaryType(elementType), type)) return false;
    switch (type.binaryType) {
    case BinaryType::Primitive:
        // Other primitives leave the switch and meet the common failure at the end.
        if (type.primitiveType != PrimitiveType::Int32) break;
        return ReadInt32Elements(id, length);
    case BinaryType::String:
        return ReadStringElements(id, length, depth + 1);
    case BinaryType::Object:
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return ReadObjectElements(id, std::move(type), length, depth + 1);
    default:
        break;
    }
    return Fail("unsupported array element type");
}

bool Reader::ReadInt32Elements(int32_t id, int32_t length) {
    // Dividing the bytes left avoids an overflow that multiplying the length could cause: 10 bytes
    // allow 2 elements. After this test the reads below have enough bytes, so their results are
    // not checked.
    if (size_t(length) > cursor.Remaining() / sizeof(int32_t))
        return Fail("array beyond the stream");
    auto array = std::make_shared<Int32Array>(size_t(length));
    for (int32_t& element : *array)
        cursor.ReadInt32(element);
    return Register(id, std::move(array));
}

bool Reader::ReadStringElements(int32_t id, int32_t length, int depth) {
    // Null runs let a few bytes stand for many elements, so the length cannot be held against the
    // bytes left. It is charged to the budget before the allocation instead.
    if (!SpendElements(size_t(length))) return false;
    auto array = std::make_shared<StringArray>(size_t(length));
    if (!Register(id, array)) return false;
    for (int32_t i = 0; i < length;) {
        Item item;
        if (!ReadItem(depth, item)) return false;
        switch (item.kind) {
        case Item::Kind::Null:
            ++i;
            break;
        case Item::Kind::NullRun:
            // In an array of 5 with 3 slots filled, a run of 2 ends the array and a run of 3 is
            // refused. A run of zero is refused because it fills no slot.
            if (item.count < 1 || item.count > length - i) return Fail("null run beyond the array");
            i += item.count;
            break;
        case Item::Kind::Primitive:
            return Fail("wrong array element type");
        case Item::Kind::Object:
            // The address stays valid because the array was created at full length and is held by
            // its node.
            fixups.push_back({id, item.id, &(*array)[size_t(i)], BinaryType::String});
            ++i;
            break;
        }
    }
    return true;
}

bool Reader::ReadObjectElements(int32_t id, TypeInfo elementType, int32_t length, int depth) {
    if (!SpendElements(size_t(length))) return false;
    auto array = std::make_shared<ObjectArray>();
    array->elementType = std::move(elementType);
    array->items.resize(size_t(length));
    if (!Register(id, array)) return false;
    for (int32_t i = 0; i < length;) {
        Item item;
        if (!ReadItem(depth, item)) return false;
        switch (item.kind) {
        case Item::Kind::Null:
            ++i;
            break;
        case Item::Kind::NullRun:
            if (item.count < 1 || item.count > length - i) return Fail("null run beyond the array");
            i += item.count;
            break;
        case Item::Kind::Primitive:
            return Fail("wrong array element type");
        case Item::Kind::Object:
            // Place goes by the slot's pointer type here and accepts class objects only. It does
            // not consult the declared type for such a slot, nor compare the object with the
            // array's element type.
            fixups.push_back({id, item.id, &array->items[size_t(i)], BinaryType::Class});
            ++i;
            break;
        }
    }
    return true;
}

bool Reader::ReadLength(int32_t& length) {
    if (!cursor.ReadInt32(length)) return Fail("truncated length");
    return length >= 0 || Fail("negative length");
}

bool Reader::ReadId(int32_t& id) {
    return cursor.ReadInt32(id) || Fail("truncated object id");
}

// Strings, arrays and class objects share one set of ids, so a second use of an id is refused
// whatever kind it has.
bool Reader::Register(int32_t id, Node node) {
    return nodes.emplace(id, std::move(node)).second || Fail("object id defined twice");
}

bool Reader::SpendElements(size_t count) {
    // Comparing first keeps the unsigned remainder from wrapping around to a huge budget.
    if (count > elementsLeft) return Fail("too many elements");
    elementsLeft -= count;
    return true;
}

bool Reader::SpendText(size_t bytes) {
    if (bytes > textLeft) return Fail("too much text");
    textLeft -= bytes;
    return true;
}

bool Reader::CheckAcyclic() {
    // One owner can refer to many targets, or to the same one several times, so a multimap holds
    // an entry for each reference.
    std::multimap<int32_t, int32_t> edges;
    for (const Fixup& fixup : fixups) {
        if (!nodes.contains(fixup.target))
            return Fail("reference to missing object " + std::to_string(fixup.target));
        edges.emplace(fixup.owner, fixup.target);
    }
    std::map<int32_t, int> height; // 0 while being visited
    // The walk starts from every object, so cycles that the root does not reach are refused too.
    // Heights already measured are reused, and each object's references are followed once.
    for (const auto& [id, node] : nodes)
        if (!Visit(id, 1, height, edges)) return false;
    return true;
}

// Depth-first walk that measures the longest chain below each object; meeting an object that
// is still being walked means a cycle.
bool Reader::Visit(int32_t id, int depth, std::map<int32_t, int>& height,
                   const std::multimap<int32_t, int32_t>& edges) {
    if (depth > limits.maxDepth) return Fail("references nest too deep");
    const auto known = height.find(id);
    if (known != height.end()) {
        if (known->second == 0) return Fail("reference cycle through object " + std::to_string(id));
        // A finished object is not walked again, so its known height is added to the chain above
        // it. With a limit of 64, an object at depth 60 may have height 5, since 59 + 5 = 64, but
        // not 6.
        if (depth - 1 + known->second > limits.maxDepth) return Fail("references nest too deep");
        return true;
    }
    height[id] = 0;
    int below = 0;
    const auto [first, last] = edges.equal_range(id);
    for (auto edge = first; edge != last; ++edge) {
        if (!Visit(edge->second, depth + 1, height, edges)) return false;
        below = std::max(below, height[edge->second]);
    }
    // An object without references has height 1. In a chain of three the last gets 1, the middle 2
    // and the first 3.
    height[id] = below + 1;
    return true;
}

bool Reader::ApplyFixups() {
    // The order of the fixups does not matter: class objects and arrays are shared by pointer, so
    // slots filled later show up wherever the object is already placed, and strings are complete
    // once read.
    for (const Fixup& fixup : fixups)
        if (!Place(fixup, nodes.at(fixup.target))) return false;
    return true;
}

bool Reader::Place(const Fixup& fixup, const Node& node) {
    // The fit is settled before anything is charged or written, so the std::get calls below cannot
    // meet the wrong kind. A Value slot follows its declared type, while the others follow from
    // the slot's own type.
    const bool fits = std::visit(
        [&](auto* slot) {
            using SlotType = std::remove_pointer_t<decltype(slot)>;
            if constexpr (std::is_same_v<SlotType, Value>) return Accepts(fixup.declared, node);
            if constexpr (std::is_same_v<SlotType, ObjectPtr>)
                return std::holds_alternative<ObjectPtr>(node);
            return std::holds_alternative<std::string>(node);
        },
        fixup.slot);
    if (!fits)
        return Fail("object " + std::to_string(fixup.target) +
                    " is of the wrong kind for its place");
    // Strings are copied into each slot, unlike the other kinds, so every reference costs its full
    // length. A 1 MiB string fits the default budget at most 16 times.
    if (const auto* text = std::get_if<std::string>(&node); text && !SpendText(text->size()))
        return false;
    // Copying a shared pointer makes all references to one id lead to the same object.
    std::visit(
        [&](auto* slot) {
            using SlotType = std::remove_pointer_t<decltype(slot)>;
            if constexpr (std::is_same_v<SlotType, Value>)
                *slot = std::visit([](const auto& target) -> Value { return target; }, node);
            else if constexpr (std::is_same_v<SlotType, ObjectPtr>)
                *slot = std::get<ObjectPtr>(node);
            else
                *slot = std::get<std::string>(node);
        },
        fixup.slot);
    return true;
}

} // namespace engine::serial
