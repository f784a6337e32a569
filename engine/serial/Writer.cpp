/*
 * Writes the graph breadth first. Write makes a fresh Writer, and WriteStream queues the root and
 * then drains the queue, one record per node. A node's strings and primitives go inside its own
 * record, while other nodes appear there only as references; WriteReference gives a node its id on
 * first sight and queues it. Nodes, strings and libraries all draw ids from one counter, so
 * changing the order of writes changes the numbers in the stream.
 */
#include "engine/serial/Writer.h"

namespace engine::serial {

namespace {

void Record(ByteSink& sink, RecordType type) {
    sink.Byte(static_cast<uint8_t>(type));
}

// Only BinaryType::Class carries a library id in its additional info, so only these types need
// their library declared first.
bool NeedsLibrary(const TypeInfo& type) {
    return type.binaryType == BinaryType::Class;
}

} // namespace

std::vector<uint8_t> Writer::Write(const ClassObject& root) {
    Writer writer;
    writer.WriteStream(root);
    return writer.sink.Take();
}

void Writer::WriteStream(const ClassObject& root) {
    const int32_t rootId = NextId();
    // Registered before anything is written, so that a member pointing back to the root finds id 1
    // instead of queueing the root a second time.
    idOfNode[&root] = rootId;
    Record(sink, RecordType::SerializedStreamHeader);
    sink.Int32(rootId);
    sink.Int32(-1); // header id
    sink.Int32(1);  // major version
    sink.Int32(0);  // minor version
    pending.emplace_back(&root, rootId);
    while (!pending.empty()) {
        // Copied out rather than referenced: pop_front destroys the entry, and WriteNode may
        // append to the same queue.
        const auto [node, id] = pending.front();
        pending.pop_front();
        WriteNode(node, id);
    }
    Record(sink, RecordType::MessageEnd);
}

void Writer::WriteNode(const Node& node, int32_t id) {
    // Each alternative of Node compiles only its own call. A new alternative needs a line here, or
    // its references would point to a record that is not written.
    std::visit(
        [&](const auto* target) {
            using Target = std::remove_cvref_t<decltype(*target)>;
            if constexpr (std::is_same_v<Target, ClassObject>) WriteClass(*target, id);
            if constexpr (std::is_same_v<Target, Int32Array>) WriteInt32Array(*target, id);
            if constexpr (std::is_same_v<Target, StringArray>) WriteStringArray(*target, id);
            if constexpr (std::is_same_v<Target, ObjectArray>) WriteObjectArray(*target, id);
        },
        node);
}

// Declares a library once per stream. It writes to the sink at once, so it has to be called
// between records, before the caller has begun its own.
void Writer::EnsureLibrary(const std::string& library) {
    if (idOfLibrary.contains(library)) return;
    const int32_t id = NextId();
    idOfLibrary[library] = id;
    Record(sink, RecordType::BinaryLibrary);
    sink.Int32(id);
    sink.LengthPrefixedString(library);
}

void Writer::WriteClass(const ClassObject& object, int32_t id) {
    // Every library the layout names is declared up front: the record must not be interrupted, and
    // idOfLibrary[...] would quietly yield 0 for a library not yet entered.
    if (!object.IsSystemClass()) EnsureLibrary(object.library);
    for (const Member& member : object.members)
        if (NeedsLibrary(member.type)) EnsureLibrary(member.type.library);

    // The layout after the object id: repeated classes refer to the first object that had it.
    ByteSink layout;
    // Built apart from the sink so that its bytes can serve as the lookup key. Two objects share a
    // layout only if the class name, member names, types and library id all match; a differing
    // member type leads to a full record of its own. The separate loops keep the format's
    // grouping: all names, then all type bytes, then the additional info.
    layout.LengthPrefixedString(object.name);
    layout.Int32(static_cast<int32_t>(object.members.size()));
    for (const Member& member : object.members)
        layout.LengthPrefixedString(member.name);
    for (const Member& member : object.members)
        layout.Byte(static_cast<uint8_t>(member.type.binaryType));
    for (const Member& member : object.members)
        WriteAdditionalInfo(layout, member.type);
    if (!object.IsSystemClass()) layout.Int32(idOfLibrary[object.library]);
    const std::vector<uint8_t> layoutData = layout.Take();
    std::string layoutBytes(layoutData.begin(), layoutData.end());

    // If objects 2 and 3 share a layout, object 2 writes it in full and object 3 writes only
    // ClassWithId, 3, 2 and its values.
    const auto known = idOfClassLayout.find(layoutBytes);
    if (known != idOfClassLayout.end()) {
        Record(sink, RecordType::ClassWithId);
        sink.Int32(id);
        sink.Int32(known->second);
    } else {
        Record(sink, object.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes);
        sink.Int32(id);
        for (const uint8_t byte : layoutData)
            sink.Byte(byte);
        idOfClassLayout.emplace(std::move(layoutBytes), id);
    }
    // Values carry no names, so they must follow in the same member order as the layout.
    for (const Member& member : object.members)
        WriteValue(member.type, member.value);
}

// Takes the output as a parameter because WriteClass collects into its layout while WriteTypeInfo
// writes straight to the sink. Types that fall to the default add no bytes. For a Class the
// library must already have an id.
void Writer::WriteAdditionalInfo(ByteSink& out, const TypeInfo& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        out.Byte(static_cast<uint8_t>(type.primitiveType));
        break;
    case BinaryType::SystemClass:
        out.LengthPrefixedString(type.className);
        break;
    case BinaryType::Class:
        out.LengthPrefixedString(type.className);
        out.Int32(idOfLibrary[type.library]);
        break;
    default:
        break;
    }
}

void Writer::WriteTypeInfo(const TypeInfo& type) {
    sink.Byte(static_cast<uint8_t>(type.binaryType));
    WriteAdditionalInfo(sink, type);
}

void Writer::WriteInt32Array(const Int32Array& array, int32_t id) {
    Record(sink, RecordType::ArraySinglePrimitive);
    sink.Int32(id);
    sink.Int32(static_cast<int32_t>(array.size()));
    sink.Byte(static_cast<uint8_t>(PrimitiveType::Int32));
    sink.Int32s(array);
}

void Writer::WriteStringArray(const StringArray& array, int32_t id) {
    Record(sink, RecordType::ArraySingleString);
    sink.Int32(id);
    sink.Int32(static_cast<int32_t>(array.size()));
    int32_t nulls = 0;
    // Runs of nulls are counted and written as one record before the next string, and once more
    // after the loop for those at the end. The items null, null, "a", null become a multiple null
    // of 2, the string and a single null.
    for (const auto& item : array) {
        if (!item) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteString(*item);
    }
    WriteNulls(nulls);
}

void Writer::WriteObjectArray(const ObjectArray& array, int32_t id) {
    // Elements declared as Object have a short record of their own; other element types need the
    // general array record, which spells out rank, length and type.
    if (array.elementType.binaryType == BinaryType::Object) {
        Record(sink, RecordType::ArraySingleObject);
        sink.Int32(id);
        sink.Int32(static_cast<int32_t>(array.items.size()));
    } else {
        if (NeedsLibrary(array.elementType)) EnsureLibrary(array.elementType.library);
        Record(sink, RecordType::BinaryArray);
        sink.Int32(id);
        sink.Byte(static_cast<uint8_t>(BinaryArrayType::Single));
        sink.Int32(1); // rank
        sink.Int32(static_cast<int32_t>(array.items.size()));
        WriteTypeInfo(array.elementType);
    }
    int32_t nulls = 0;
    for (const ObjectPtr& item : array.items) {
        if (!item) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteReference(item.get());
    }
    WriteNulls(nulls);
}

// Zero writes nothing, so callers need no check of their own. The short form holds its count in
// one byte: 255 still fits, 256 takes the Int32 form.
void Writer::WriteNulls(int32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Record(sink, RecordType::ObjectNull);
    } else if (count < 256) {
        Record(sink, RecordType::ObjectNullMultiple256);
        sink.Byte(static_cast<uint8_t>(count));
    } else {
        Record(sink, RecordType::ObjectNullMultiple);
        sink.Int32(count);
    }
}

// A member declared primitive is written bare, since the layout already gives its type; other
// values start with a record type. An int32 5 in an object-typed member becomes
// MemberPrimitiveTyped, the Int32 type byte and then 5.
void Writer::WriteValue(const TypeInfo& type, const Value& value) {
    if (type.binaryType == BinaryType::Primitive) {
        WritePrimitive(type.primitiveType, value);
        return;
    }
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                WriteString(v);
            } else if constexpr (std::is_same_v<V, Int32ArrayPtr> ||
                                 std::is_same_v<V, StringArrayPtr> ||
                                 std::is_same_v<V, ObjectArrayPtr> ||
                                 std::is_same_v<V, ObjectPtr>) {
                if (v)
                    WriteReference(v.get());
                else
                    Record(sink, RecordType::ObjectNull);
            } else if constexpr (std::is_same_v<V, std::monostate>) {
                Record(sink, RecordType::ObjectNull);
            } else {
                // A primitive held by an object-typed member is written with its type.
                Record(sink, RecordType::MemberPrimitiveTyped);
                // Single is what remains after the other kinds, so a primitive kind added to Value
                // needs its own case here.
                constexpr PrimitiveType primitive =
                    std::is_same_v<V, bool>      ? PrimitiveType::Boolean
                    : std::is_same_v<V, int32_t> ? PrimitiveType::Int32
                    : std::is_same_v<V, int64_t> ? PrimitiveType::Int64
                                                 : PrimitiveType::Single;
                sink.Byte(static_cast<uint8_t>(primitive));
                WritePrimitive(primitive, value);
            }
        },
        value);
}

void Writer::WritePrimitive(PrimitiveType type, const Value& value) {
    // Members are built together with their declared type; a value of another kind writes
    // the type's zero so that the stream stays readable. The model's primitives are
    // Boolean, Int32, Int64 and Single.
    switch (type) {
    case PrimitiveType::Boolean: {
        const bool* v = std::get_if<bool>(&value);
        sink.Byte(v && *v ? 1 : 0);
        break;
    }
    case PrimitiveType::Int32: {
        const int32_t* v = std::get_if<int32_t>(&value);
        sink.Int32(v ? *v : 0);
        break;
    }
    case PrimitiveType::Int64: {
        const int64_t* v = std::get_if<int64_t>(&value);
        sink.Int64(v ? *v : 0);
        break;
    }
    default: {
        const float* v = std::get_if<float>(&value);
        sink.Float(v ? *v : 0.0f);
        break;
    }
    }
}

// Each string takes a new id that is not remembered, so equal strings are written out again each
// time.
void Writer::WriteString(const std::string& text) {
    Record(sink, RecordType::BinaryObjectString);
    sink.Int32(NextId());
    sink.LengthPrefixedString(text);
}

// Nodes are told apart by address, so shared nodes are written once and cycles end. The 0 is a
// placeholder, replaced at once, so that NextId runs only for new nodes. The queue holds plain
// pointers: the graph must stay alive and unchanged until Write returns.
void Writer::WriteReference(const Node& node) {
    const void* address =
        std::visit([](const auto* target) -> const void* { return target; }, node);
    auto [entry, isNew] = idOfNode.try_emplace(address, 0);
    if (isNew) {
        entry->second = NextId();
        pending.emplace_back(node, entry->second);
    }
    Record(sink, RecordType::MemberReference);
    sink.Int32(entry->second);
}

} // namespace engine::serial
