#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A node of the screen tree: a name, an active flag, ordered children (the first is drawn
// first), a local transform, an optional layout rectangle and components.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Vector2 localPosition{0, 0};
    Vector2 localScale{1, 1};
    float localRotation = 0; // degrees, counter-clockwise
    std::optional<RectTransform> rect;

    RectTransform& Rect(); // the layout rectangle, created on first use
    Vector2 Size() const;  // size of the layout rectangle; (0, 0) without one
    // The layout rectangle in local units (the origin is the pivot): lower-left corner and size.
    void LocalRect(Vector2& lowerLeft, Vector2& size) const;
    bool RectContainsLocal(Vector2 local) const;

    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value) {
        if (active == value) return;
        active = value;
        TreeChanged();
    }
    bool IsDestroyed() const { return destroyed; }

    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* AddChild(std::string childName);
    // Moves this object under newParent (last child, or at `index`); null parent is not allowed.
    void SetParent(GameObject* newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/' ("UI/hint"); null when missing.
    GameObject* Find(std::string_view path) const;
    std::string Path() const; // names from the root, '/'-separated, without the root

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (includeInactive || child->active)
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children)
            if (includeInactive || child->active)
                child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Transform from this object's local space to the root's (reference units, y up).
    Affine LocalToRoot() const;
    Affine LocalTransform() const;

    // Copies `original` with its subtree and components under `parent`; references between
    // objects of the subtree point into the copy. The copies are awoken before returning.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent);
    // Destroyed at the end of the frame, with its subtree.
    static void Destroy(GameObject* object);

    // Marks every object of the subtree as destroyed and calls OnDestroy once on each component.
    void MarkDestroyed();
    std::unique_ptr<GameObject> DetachFromParent();
    void FreeDestroyedChildren();

    bool keepAlive = false;

    // Changes whenever an object comes, goes, moves, is switched on or off or gains a
    // component, so that a walk of the tree every frame can be kept while nothing changed.
    static uint64_t TreeVersion() { return treeVersion; }

private:
    static void TreeChanged() { ++treeVersion; }
    static inline uint64_t treeVersion = 0;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> CopyTree(ObjectMap& map) const;
    void RemapTree(const ObjectMap& map);

    bool active = true;
    bool destroyed = false;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine
