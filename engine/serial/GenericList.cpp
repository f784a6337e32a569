/*
 * Builds the class object that stands for a generic list and takes list type names apart again.
 * TypeName and ElementName share one prefix and suffix, so a name made by the first is recognised
 * by the second.
 */
#include "engine/serial/GenericList.h"

namespace engine::serial {

namespace {

constexpr std::string_view listPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view listSuffix = "]]";

// Null pointers and values that are not arrays count as 0.
size_t CountOf(const Value& items) {
    return std::visit(
        [](const auto& v) -> size_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Int32ArrayPtr> || std::is_same_v<V, StringArrayPtr>)
                return v ? v->size() : 0;
            else if constexpr (std::is_same_v<V, ObjectArrayPtr>)
                return v ? v->items.size() : 0;
            else
                return 0;
        },
        items);
}

} // namespace

std::string GenericList::TypeName(std::string_view elementType, std::string_view library) {
    std::string name(listPrefix);
    name.append(elementType).append(", ").append(library).append(listSuffix);
    return name;
}

std::string_view GenericList::ElementName(std::string_view listTypeName) {
    if (!listTypeName.starts_with(listPrefix) || !listTypeName.ends_with(listSuffix)) return {};
    std::string_view element = listTypeName.substr(listPrefix.size());
    // Cuts "System.Int32, mscorlib, ...]]" at its first comma, leaving "System.Int32". The result
    // is a view into listTypeName and must not outlive its characters.
    return element.substr(0, element.find(','));
}

ObjectPtr GenericList::Make(std::string typeName, TypeInfo itemsType, Value items) {
    auto list = std::make_shared<ClassObject>(std::move(typeName), std::string());
    // Counted before the next step moves items away.
    const auto size = static_cast<int32_t>(CountOf(items));
    list->members.push_back({"_items", std::move(itemsType), std::move(items)});
    list->members.push_back({"_size", TypeInfo::Primitive(PrimitiveType::Int32), size});
    list->members.push_back({"_version", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{0}});
    return list;
}

} // namespace engine::serial
