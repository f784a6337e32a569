/*
 * Collects named, typed members into one class object. Each public method pairs a name with a
 * declared type and a value, and Add appends the three; the list methods first wrap their items
 * through GenericList. A null array or list still yields a member, with its declared type kept and
 * its value empty. Take moves the object out and leaves the writer without one, so it must be the
 * last call.
 */
#include "engine/serial/MemberWriter.h"

namespace engine::serial {

namespace {

const std::string int32ListType = GenericList::TypeName("System.Int32", GenericList::coreLibrary);
const std::string stringListType = GenericList::TypeName("System.String", GenericList::coreLibrary);

} // namespace

// The library is kept in the object because AddObjectList later names its list and array types
// with it.
MemberWriter::MemberWriter(std::string className, std::string library)
    : object(std::make_shared<ClassObject>(std::move(className), std::move(library))) {}

void MemberWriter::Add(std::string_view name, TypeInfo type, Value value) {
    object->members.push_back({std::string(name), std::move(type), std::move(value)});
}

void MemberWriter::Bool(std::string_view name, bool value) {
    Add(name, TypeInfo::Primitive(PrimitiveType::Boolean), value);
}

void MemberWriter::Int32(std::string_view name, int32_t value) {
    Add(name, TypeInfo::Primitive(PrimitiveType::Int32), value);
}

void MemberWriter::Int64(std::string_view name, int64_t value) {
    Add(name, TypeInfo::Primitive(PrimitiveType::Int64), value);
}

void MemberWriter::Float(std::string_view name, float value) {
    Add(name, TypeInfo::Primitive(PrimitiveType::Single), value);
}

void MemberWriter::String(std::string_view name, const std::string& value) {
    Add(name, TypeInfo::String(), value);
}

void MemberWriter::String(std::string_view name, const std::optional<std::string>& value) {
    String(name, value.value_or(""));
}

void MemberWriter::Int32Array(std::string_view name, const Int32ArrayPtr& array) {
    Add(name, TypeInfo::PrimitiveArray(PrimitiveType::Int32), array ? Value(array) : Value());
}

void MemberWriter::Int32List(std::string_view name, const Int32ArrayPtr& list) {
    Value value;
    if (list)
        value =
            GenericList::Make(int32ListType, TypeInfo::PrimitiveArray(PrimitiveType::Int32), list);
    Add(name, GenericList::MemberType(int32ListType), std::move(value));
}

void MemberWriter::StringList(std::string_view name,
                              const std::shared_ptr<std::vector<std::string>>& list) {
    Value value;
    if (list) {
        // The strings are copied into the array's own element type, so later changes to the
        // caller's list do not reach the object.
        auto items = std::make_shared<StringArray>(list->begin(), list->end());
        value = GenericList::Make(stringListType, TypeInfo::StringArray(), std::move(items));
    }
    Add(name, GenericList::MemberType(stringListType), std::move(value));
}

void MemberWriter::AddObjectList(std::string_view name, const std::string& className,
                                 ObjectArrayPtr items) {
    const std::string listType = GenericList::TypeName(className, object->library);
    Value value;
    // The array's class is the element class with brackets: for "Item" the items are declared as
    // "Item[]" in the same library. Reader accepts an object array in a member declared this way.
    if (items)
        value = GenericList::Make(listType, TypeInfo::Class(className + "[]", object->library),
                                  std::move(items));
    Add(name, GenericList::MemberType(listType), std::move(value));
}

} // namespace engine::serial
