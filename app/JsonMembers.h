#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Collects the members a record's visitor hands out as one JSON object; null texts and lists
// stay null.
class JsonMembers {
public:
    void Bool(std::string_view name, bool value) { Put(name, value); }
    void Int32(std::string_view name, int32_t value) { Put(name, value); }
    void Int64(std::string_view name, int64_t value) { Put(name, value); }
    void Float(std::string_view name, float value) { Put(name, value); }
    void String(std::string_view name, const std::string& value) { Put(name, value); }
    void String(std::string_view name, const std::optional<std::string>& value) {
        Put(name, value ? nlohmann::json(*value) : nlohmann::json(nullptr));
    }
    template <class T>
    void Int32Array(std::string_view name, const std::shared_ptr<std::vector<T>>& list) {
        PutList(name, list);
    }
    template <class T>
    void Int32List(std::string_view name, const std::shared_ptr<std::vector<T>>& list) {
        PutList(name, list);
    }
    template <class T>
    void StringList(std::string_view name, const std::shared_ptr<std::vector<T>>& list) {
        PutList(name, list);
    }
    template <class T, class Visit>
    void ObjectList(std::string_view name, const std::string&,
                    const std::shared_ptr<std::vector<T>>& list, Visit visit) {
        // A null list becomes JSON null and an empty one an empty array, so the two stay distinct
        // in the output.
        if (!list) return Put(name, nullptr);
        nlohmann::json items = nlohmann::json::array();
        for (const T& element : *list) {
            JsonMembers members;
            visit(members, element);
            items.push_back(members.Take());
        }
        Put(name, std::move(items));
    }

    // Moves the object out, so it belongs after the last member; a second call would not give the
    // members again.
    nlohmann::json Take() { return std::move(object); }

private:
    void Put(std::string_view name, nlohmann::json value) {
        // A name given twice keeps its later value.
        object[std::string(name)] = std::move(value);
    }
    template <class List> void PutList(std::string_view name, const List& list) {
        Put(name, list ? nlohmann::json(*list) : nlohmann::json(nullptr));
    }

    nlohmann::json object = nlohmann::json::object();
};

} // namespace app
