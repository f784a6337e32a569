#pragma once

#include "engine/serial/ClassObject.h"

#include <string>
#include <string_view>

namespace engine::serial {

// The platform's generic list as its serialiser lays it out: a system class named after the
// element type, with `_items` (an array as long as the list's capacity), `_size` (the
// elements in use) and `_version` (a change counter no reader needs).
class GenericList {
public:
    static constexpr std::string_view coreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // "System.Collections.Generic.List`1[[<element type>, <library>]]".
    static std::string TypeName(std::string_view elementType, std::string_view library);
    // The element type of a list's class name without its library, or "" if it is no list.
    static std::string_view ElementName(std::string_view listTypeName);

    // A list whose capacity is its size; `items` is held as it is, not copied.
    static ObjectPtr Make(std::string typeName, TypeInfo itemsType, Value items);

    static TypeInfo MemberType(std::string typeName) {
        return TypeInfo::SystemClass(std::move(typeName));
    }
};

} // namespace engine::serial
