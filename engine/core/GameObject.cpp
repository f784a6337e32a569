#include "engine/core/GameObject.h"

#include "engine/core/AwakeQueue.h"
#include "engine/core/Destroyer.h"
#include "engine/core/ObjectMap.h"

#include <algorithm>
#include <cassert>

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children first, then components, so that a component's destructor still finds its object.
    children.clear();
    components.clear();
    TreeChanged();
}

// The first call gives the object a default rectangle, which changes its size and anchoring from
// then on; code that only wants to look should test rect instead.
RectTransform& GameObject::Rect() {
    if (!rect) rect.emplace();
    return *rect;
}

// Recurses to the root on each call, because a stretched rectangle depends on its parent's size. A
// missing parent, or one without a rectangle, counts as (0, 0).
Vector2 GameObject::Size() const {
    if (!rect) return {0, 0};
    const Vector2 parentSize = parent ? parent->Size() : Vector2{0, 0};
    return rect->Size(parentSize);
}

void GameObject::LocalRect(Vector2& lowerLeft, Vector2& size) const {
    size = Size();
    const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    // The pivot is the local origin: a 200 by 100 rectangle with pivot (0.5, 0.5) starts at (-100,
    // -50).
    lowerLeft = {-pivot.x * size.x, -pivot.y * size.y};
}

// All four edges count as inside. Without a rectangle the size is zero, so only the point (0, 0)
// is contained.
bool GameObject::RectContainsLocal(Vector2 p) const {
    Vector2 lowerLeft, size;
    LocalRect(lowerLeft, size);
    return p.x >= lowerLeft.x && p.y >= lowerLeft.y && p.x <= lowerLeft.x + size.x &&
           p.y <= lowerLeft.y + size.y;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->active) return false;
    return true;
}

GameObject* GameObject::AddChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->parent = this;
    children.push_back(std::move(child));
    TreeChanged();
    return children.back().get();
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent) return nullptr;
    auto& siblings = parent->children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
    assert(it != siblings.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    TreeChanged();
    return self;
}

void GameObject::FreeDestroyedChildren() {
    if (std::erase_if(children, [](const std::unique_ptr<GameObject>& c) { return c->destroyed; }))
        TreeChanged();
}

void GameObject::SetParent(GameObject* newParent, int index) {
    assert(newParent && newParent != this);
    std::unique_ptr<GameObject> self = DetachFromParent();
    assert(self);
    parent = newParent;
    auto& siblings = newParent->children;
    if (index < 0 || index >= static_cast<int>(siblings.size()))
        siblings.push_back(std::move(self));
    else
        siblings.insert(siblings.begin() + index, std::move(self));
    TreeChanged();
}

int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    GameObject* p = parent;
    SetParent(p, index);
}

void GameObject::SetAsLastSibling() {
    if (parent) SetParent(parent, -1);
}

// Each round takes one name: "UI/hint" first finds "UI", then looks for "hint" below it. Inactive
// children are found, the first of equal names wins, and an empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->children)
            if (!child->destroyed && child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    if (!parent) return {};
    const std::string above = parent->Path();
    return above.empty() ? name : above + "/" + name;
}

Affine GameObject::LocalTransform() const {
    Vector2 anchorOffset{0, 0};
    if (rect && parent && parent->rect) {
        const Vector2 parentSize = parent->Size();
        const Vector2 anchor{
            rect->anchorMin.x + (rect->anchorMax.x - rect->anchorMin.x) * rect->pivot.x,
            rect->anchorMin.y + (rect->anchorMax.y - rect->anchorMin.y) * rect->pivot.y};
        // Distance from the parent's pivot to the anchor point. With both anchors at (1, 1) in a
        // 1366 by 768 parent whose pivot is the centre, it is (683, 384).
        anchorOffset = (anchor - parent->rect->pivot) * parentSize;
    }
    // Applied from right to left: scale, then rotation, then the move, so the offset is in the
    // parent's units and not scaled by this object.
    return Affine::Translate(anchorOffset + localPosition) * Affine::RotateDegrees(localRotation) *
           Affine::Scale(localScale);
}

Affine GameObject::LocalToRoot() const {
    // The root counts as identity, so its own position, scale and rotation have no effect here.
    if (!parent) return {};
    return parent->LocalToRoot() * LocalTransform();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    TreeChanged();
    AwakeQueue::Instance().Add(raw);
}

// Records each original with its copy in the map but leaves references inside components pointing
// at the originals. RemapTree has to follow once the whole subtree is copied, since a component
// may refer to an object copied after it.
std::unique_ptr<GameObject> GameObject::CopyTree(ObjectMap& map) const {
    auto copy = std::make_unique<GameObject>(name);
    map.Add(this, copy.get());
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->rect = rect;
    copy->active = active;
    for (auto& c : components) {
        auto clone = c->Clone();
        clone->gameObject = copy.get();
        // The clone may come from a running component, so both flags are cleared to let it go
        // through its own awakening and Start.
        clone->started = false;
        clone->awoken = false;
        map.Add(c.get(), clone.get());
        copy->components.push_back(std::move(clone));
    }
    for (auto& child : children) {
        if (child->destroyed) continue;
        auto childCopy = child->CopyTree(map);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

void GameObject::RemapTree(const ObjectMap& map) {
    for (auto& c : components) {
        c->RemapReferences(map);
        AwakeQueue::Instance().Add(c.get());
    }
    for (auto& child : children)
        child->RemapTree(map);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* newParent) {
    assert(newParent);
    AwakeQueue::Batch batch;
    ObjectMap map;
    auto copy = original.CopyTree(map);
    copy->parent = newParent;
    GameObject* raw = copy.get();
    newParent->children.push_back(std::move(copy));
    TreeChanged();
    raw->RemapTree(map);
    return raw;
}

void GameObject::MarkDestroyed() {
    if (destroyed) return;
    destroyed = true;
    TreeChanged();
    for (auto& c : components) {
        c->StopAllSequences();
        c->OnDestroy();
    }
    for (auto& child : children)
        child->MarkDestroyed();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed) return;
    object->MarkDestroyed();
    // The object stays in its parent's list for now, so pointers to it still work during this
    // frame and IsDestroyed tells its state.
    Destroyer::Instance().Queue(object);
}

} // namespace engine
