/*
 * Copies members of one class object out by name, checking the stored type. The first problem is
 * kept as the error and each read asks Ok() before it looks anything up, so a caller can run
 * through its reads and check once at the end. Lists go through ListItems, which checks the list
 * object and lends out its array without copying; Int32List and StringList then copy the elements
 * in use.
 */
#include "engine/serial/MemberReader.h"

#include "engine/serial/GenericList.h"

namespace engine::serial {

// Later failures are dropped, so the message names the first member that went wrong.
void MemberReader::Fail(std::string_view name, std::string_view reason) {
    if (error.empty()) error = object.name + "." + std::string(name) + " " + std::string(reason);
}

void MemberReader::String(std::string_view name, std::string& out) {
    if (!Ok()) return;
    const Member* member = object.Find(name);
    if (!member) return Fail(name, "is missing");
    if (std::holds_alternative<std::monostate>(member->value)) {
        out.clear();
    } else if (const auto* text = std::get_if<std::string>(&member->value)) {
        out = *text;
    } else {
        Fail(name, "has the wrong type");
    }
}

// A null member gives an empty string rather than nullopt; after a failure out keeps what it had.
void MemberReader::String(std::string_view name, std::optional<std::string>& out) {
    std::string text;
    String(name, text);
    if (Ok()) out = std::move(text);
}

void MemberReader::Int32Array(std::string_view name, Int32ArrayPtr& out) {
    if (!Ok()) return;
    const Member* member = object.Find(name);
    if (!member) return Fail(name, "is missing");
    if (std::holds_alternative<std::monostate>(member->value)) {
        out = nullptr;
    } else if (const auto* array = std::get_if<Int32ArrayPtr>(&member->value)) {
        // A copy, so that changing the result leaves the object's own array as it was.
        out = std::make_shared<serial::Int32Array>(**array);
    } else {
        Fail(name, "has the wrong type");
    }
}

template <class Items>
bool MemberReader::ListItems(std::string_view name, std::string_view elementName,
                             const Items*& items, size_t& size) {
    if (!Ok()) return false;
    const Member* member = object.Find(name);
    if (!member) {
        Fail(name, "is missing");
        return false;
    }
    items = nullptr;
    // A null list is a valid answer: true with items null, and size left as the caller set it.
    if (std::holds_alternative<std::monostate>(member->value)) return true;
    const auto* list = std::get_if<ObjectPtr>(&member->value);
    if (!list || GenericList::ElementName((*list)->name) != elementName) {
        Fail(name, "is not a list of " + std::string(elementName));
        return false;
    }
    using ItemsPtr = std::shared_ptr<Items>;
    const auto* itemsPtr = (*list)->Get<ItemsPtr>("_items");
    const int32_t* listSize = (*list)->Get<int32_t>("_size");
    const size_t capacity = itemsPtr && *itemsPtr ? [&] {
        if constexpr (std::is_same_v<Items, ObjectArray>) return (*itemsPtr)->items.size();
        else return (*itemsPtr)->size();
    }() : 0;
    // The array may be longer than the list: _size 3 in an array of 4 passes, while 5 would run
    // past its end and is refused. The sign is tested before the cast, which would turn -1 into a
    // huge size.
    if (!itemsPtr || !*itemsPtr || !listSize || *listSize < 0 || size_t(*listSize) > capacity) {
        Fail(name, "is a damaged list");
        return false;
    }
    items = itemsPtr->get();
    size = size_t(*listSize);
    return true;
}

// The body is defined here, so other translation units can link the object array form only if it
// is instantiated here.
template bool MemberReader::ListItems<ObjectArray>(std::string_view, std::string_view,
                                                   const ObjectArray*&, size_t&);

void MemberReader::Int32List(std::string_view name, Int32ArrayPtr& out) {
    const serial::Int32Array* items = nullptr;
    size_t size = 0;
    if (!ListItems(name, "System.Int32", items, size)) return;
    out = items ? std::make_shared<serial::Int32Array>(items->begin(),
                                                       items->begin() + ptrdiff_t(size))
                : nullptr;
}

void MemberReader::StringList(std::string_view name,
                              std::shared_ptr<std::vector<std::string>>& out) {
    const StringArray* items = nullptr;
    size_t size = 0;
    if (!ListItems(name, "System.String", items, size)) return;
    if (!items) {
        out = nullptr;
        return;
    }
    auto list = std::make_shared<std::vector<std::string>>();
    list->reserve(size);
    // A null string becomes an empty one; spare slots past size are not read.
    for (size_t i = 0; i < size; ++i)
        list->push_back((*items)[i].value_or(std::string()));
    out = std::move(list);
}

} // namespace engine::serial
