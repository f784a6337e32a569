#pragma once

#include "engine/serial/RecordTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::serial {

class ClassObject;
using ObjectPtr = std::shared_ptr<ClassObject>;

// The declared type of a member (or of an array's elements).
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                             // SystemClass and Class
    std::string library;                               // Class

    static TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeInfo StringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }

    bool operator==(const TypeInfo&) const = default;
};

using Int32Array = std::vector<int32_t>;
using StringArray = std::vector<std::optional<std::string>>;

// An array of class objects; a null element is an empty pointer.
struct ObjectArray {
    TypeInfo elementType;
    std::vector<ObjectPtr> items;
};

using Int32ArrayPtr = std::shared_ptr<Int32Array>;
using StringArrayPtr = std::shared_ptr<StringArray>;
using ObjectArrayPtr = std::shared_ptr<ObjectArray>;

// A member's value. Objects and arrays are held by pointer: the same pointer reached twice is
// one object of the stream, written once and referred to afterwards. A null is monostate.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string,
                           Int32ArrayPtr, StringArrayPtr, ObjectArrayPtr, ObjectPtr>;

struct Member {
    std::string name;
    TypeInfo type;
    Value value;
};

// One class instance of the stream: its class name, its library (empty for a system class)
// and its members in declaration order.
class ClassObject {
public:
    ClassObject(std::string name, std::string library)
        : name(std::move(name)), library(std::move(library)) {}

    bool IsSystemClass() const { return library.empty(); }

    const Member* Find(std::string_view memberName) const;

    // The member's value when it exists and holds a T, else nullptr.
    template <class T> const T* Get(std::string_view memberName) const {
        const Member* member = Find(memberName);
        return member ? std::get_if<T>(&member->value) : nullptr;
    }

    std::string name;
    std::string library;
    std::vector<Member> members;
};

} // namespace engine::serial
