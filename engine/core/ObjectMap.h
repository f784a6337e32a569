#pragma once

#include <unordered_map>

namespace engine {

// Maps the objects and components of a template subtree to their copies, so that references
// inside a copied subtree point into the copy.
class ObjectMap {
public:
    void Add(const void* original, void* copy) { map[original] = copy; }

    // The copy of `original` when it lies in the copied subtree, else `original` itself.
    template <typename T> T* Remap(T* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : static_cast<T*>(it->second);
    }
    template <typename T> void RemapInPlace(T*& pointer) const { pointer = Remap(pointer); }

private:
    std::unordered_map<const void*, void*> map;
};

} // namespace engine
