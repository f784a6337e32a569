#pragma once

#include "engine/core/ObjectMap.h"

#include <type_traits>

namespace engine {

// A component that points at objects or components lists those fields once, beside them:
//
//     template <class Visit> void VisitReferences(Visit& visit) { visit(label, buttons, hearts); }
//
// each a pointer, or an array or container of pointers. Its RemapReferences, which points a
// copy's references into the copied subtree, is made from that list (see Cloneable), so a
// new field cannot be left out of one list and kept in another.

// Hands every reference it is given to the map: a pointer into the copied subtree is set to
// the copy, any other stays.
class ReferenceRemapper {
public:
    explicit ReferenceRemapper(const ObjectMap& map) : map(map) {}

    template <typename... References> void operator()(References&... references) const {
        (Remap(references), ...);
    }

private:
    template <typename T> void Remap(T*& pointer) const { map.RemapInPlace(pointer); }
    template <typename Pointers> void Remap(Pointers& pointers) const {
        for (auto& pointer : pointers)
            Remap(pointer);
    }

    const ObjectMap& map;
};

namespace references {
template <typename Member> struct DeclaringClass;
template <typename Class, typename Visit> struct DeclaringClass<void (Class::*)(Visit&)> {
    using type = Class;
};
} // namespace references

// Whether T itself lists references, not only a class it derives from.
template <typename T>
concept ListsOwnReferences = requires {
    &T::template VisitReferences<ReferenceRemapper>;
}
&&std::is_same_v<typename references::DeclaringClass<
                     decltype(&T::template VisitReferences<ReferenceRemapper>)>::type,
                 T>;

// Remaps the references of Base, then those that Derived lists.
template <typename Derived, typename Base> class RemapsReferences : public Base {
public:
    void RemapReferences(const ObjectMap& map) override {
        Base::RemapReferences(map);
        if constexpr (ListsOwnReferences<Derived>) {
            ReferenceRemapper remapper(map);
            static_cast<Derived&>(*this).VisitReferences(remapper);
        }
    }
};

} // namespace engine
