#pragma once

#include "engine/serial/ClassObject.h"
#include "engine/serial/GenericList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::serial {

// Builds one class object member by member, in the order of the calls. Arrays and lists are
// held as given, so a list shared by the caller stays one object in the stream.
class MemberWriter {
public:
    MemberWriter(std::string className, std::string library);

    void Bool(std::string_view name, bool value);
    void Int32(std::string_view name, int32_t value);
    void Int64(std::string_view name, int64_t value);
    void Float(std::string_view name, float value);
    void String(std::string_view name, const std::string& value);
    void String(std::string_view name, const char* value) { String(name, std::string(value)); }
    // A null text is written as empty text.
    void String(std::string_view name, const std::optional<std::string>& value);
    void Int32Array(std::string_view name, const Int32ArrayPtr& array);
    void Int32List(std::string_view name, const Int32ArrayPtr& list);
    void StringList(std::string_view name, const std::shared_ptr<std::vector<std::string>>& list);

    // A list of objects of `className` (same library), each built by `visit(writer, element)`.
    template <class T, class Visit>
    void ObjectList(std::string_view name, const std::string& className,
                    const std::shared_ptr<std::vector<T>>& list, Visit visit) {
        ObjectArrayPtr items;
        if (list) {
            items = std::make_shared<ObjectArray>();
            items->elementType = TypeInfo::Class(className, object->library);
            for (const T& element : *list) {
                MemberWriter writer(className, object->library);
                visit(writer, element);
                items->items.push_back(writer.Take());
            }
        }
        AddObjectList(name, className, std::move(items));
    }

    ObjectPtr Take() { return std::move(object); }

private:
    void Add(std::string_view name, TypeInfo type, Value value);
    void AddObjectList(std::string_view name, const std::string& className, ObjectArrayPtr items);

    ObjectPtr object;
};

} // namespace engine::serial
