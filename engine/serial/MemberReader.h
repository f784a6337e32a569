#pragma once

#include "engine/serial/ClassObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::serial {

// Takes members out of a read class object by name. The first missing member or member of
// the wrong type marks the reader failed; later calls leave their outputs untouched.
// A null text reads as empty text; lists and arrays come out as copies, null as nullptr.
class MemberReader {
public:
    explicit MemberReader(const ClassObject& object) : object(object) {}
    explicit MemberReader(ClassObject&&) = delete; // it holds a reference

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    void Bool(std::string_view name, bool& out) { Primitive(name, out); }
    void Int32(std::string_view name, int32_t& out) { Primitive(name, out); }
    void Int64(std::string_view name, int64_t& out) { Primitive(name, out); }
    void Float(std::string_view name, float& out) { Primitive(name, out); }
    void String(std::string_view name, std::string& out);
    void String(std::string_view name, std::optional<std::string>& out);
    void Int32Array(std::string_view name, Int32ArrayPtr& out);
    void Int32List(std::string_view name, Int32ArrayPtr& out);
    void StringList(std::string_view name, std::shared_ptr<std::vector<std::string>>& out);

    // A list of `className` objects, each read by `visit(reader, element)`; null elements are
    // left out.
    template <class T, class Visit>
    void ObjectList(std::string_view name, const std::string& className,
                    std::shared_ptr<std::vector<T>>& out, Visit visit) {
        const ObjectArray* items = nullptr;
        size_t size = 0;
        if (!ListItems(name, className, items, size)) return;
        if (!items) {
            out = nullptr;
            return;
        }
        auto list = std::make_shared<std::vector<T>>();
        for (size_t i = 0; i < size; ++i) {
            const ObjectPtr& item = items->items[i];
            if (!item) continue;
            if (item->name != className) return Fail(name, "holds an object of another class");
            MemberReader reader(*item);
            T element{};
            visit(reader, element);
            if (!reader.Ok()) return Fail(name, reader.Error());
            list->push_back(std::move(element));
        }
        out = std::move(list);
    }

private:
    template <class T> void Primitive(std::string_view name, T& out) {
        if (!Ok()) return;
        const Member* member = object.Find(name);
        if (!member) return Fail(name, "is missing");
        const T* value = std::get_if<T>(&member->value);
        if (!value) return Fail(name, "has the wrong type");
        out = *value;
    }

    // The list's `_items` (nullptr for a null list) and its size, checked against its class.
    template <class Items>
    bool ListItems(std::string_view name, std::string_view elementName, const Items*& items,
                   size_t& size);
    void Fail(std::string_view name, std::string_view reason);

    const ClassObject& object;
    std::string error;
};

} // namespace engine::serial
