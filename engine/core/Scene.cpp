/*
 * Keeps one set of screen state: the registered builders, the current tree, the persistent tree
 * and the requested name. A load request is normally only noted, and ApplyPendingLoad later
 * replaces the tree at a point where no code is walking it. A size change works alike: the new
 * size is stored at once and ApplyPendingRelayout brings the screen's layout up to date.
 */
#include "engine/core/Scene.h"

#include "engine/core/AwakeQueue.h"
#include "engine/core/Destroyer.h"
#include "engine/core/Log.h"
#include "engine/ui/Relayout.h"

#include <vector>

namespace engine {

Scene& Scene::Instance() {
    static Scene scene;
    return scene;
}

std::unique_ptr<GameObject> Scene::MakeRoot(const char* rootName) const {
    auto object = std::make_unique<GameObject>(rootName);
    object->Rect().sizeDelta = screenSize;
    return object;
}

void Scene::RegisterScreen(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder; a screen already built stays as it is.
    Instance().builders[name] = std::move(builder);
}

bool Scene::HasScreen(const std::string& name) {
    return Instance().builders.count(name) > 0;
}

std::vector<std::string> Scene::ScreenNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Instance().builders)
        names.push_back(name);
    return names;
}

void Scene::LoadScreen(const std::string& name) {
    Scene& s = Instance();
    if (!s.builders.count(name)) {
        Log::Warning("no screen named " + name);
        return;
    }
    // A later request in the same frame overwrites this one, so only the last is built.
    s.pendingName = name;
    if (!s.root) ApplyPendingLoad();
}

bool Scene::ApplyPendingLoad() {
    Scene& s = Instance();
    if (s.pendingName.empty()) return false;
    // Cleared before building, so that a LoadScreen call made by the builder is kept as the next
    // request.
    const std::string name = std::exchange(s.pendingName, {});
    s.BuildScreen(name);
    return true;
}

void Scene::BuildScreen(const std::string& name) {
    if (!persistent) persistent = MakeRoot("Persistent");
    if (root) {
        // Kept-alive objects move out before the old screen goes.
        std::vector<GameObject*> kept;
        // Collected first because SetParent removes the object from the list being walked. Only
        // direct children of the root are considered.
        for (auto& child : root->Children())
            if (child->keepAlive && !child->IsDestroyed()) kept.push_back(child.get());
        for (GameObject* object : kept)
            object->SetParent(persistent.get());
        root->MarkDestroyed();
        // Queued objects may lie inside the old tree, so they are freed while it still exists.
        Destroyer::Instance().FreeQueued();
        root.reset();
    }
    root = MakeRoot("Screen");
    currentName = name;
    // Marks the layout as current, or the next frame would lay out the new screen again.
    laidOutFor = screenSize;
    AwakeQueue::Batch batch;
    builders[name](*root);
}

std::unique_ptr<GameObject> Scene::BuildLayout(const std::string& name, Vector2 size) {
    Scene& s = Instance();
    if (!s.builders.count(name)) return nullptr;
    const Vector2 current = std::exchange(s.screenSize, size); // builders read the size
    auto scratch = s.MakeRoot("Screen");
    {
        // Covers just the builder call, so that the components of this scratch tree are never
        // awoken.
        AwakeQueue::Scratch unawoken;
        s.builders[name](*scratch);
    }
    // The size was swapped only for the build; the real one returns before anyone else reads it.
    s.screenSize = current;
    return scratch;
}

bool Scene::ApplyPendingRelayout() {
    Scene& s = Instance();
    if (!s.root || s.laidOutFor == s.screenSize || !s.builders.count(s.currentName)) return false;
    // The screen is built detached for both the old and the new size, so that the live tree can
    // take over what differs between them.
    const auto before = BuildLayout(s.currentName, s.laidOutFor);
    const auto after = BuildLayout(s.currentName, s.screenSize);
    Relayout::AdoptChanges(*before, *after, *s.root);
    s.laidOutFor = s.screenSize;
    return true;
}

const std::string& Scene::CurrentName() {
    return Instance().currentName;
}

GameObject& Scene::Root() {
    Scene& s = Instance();
    // This empty root counts as a screen: a LoadScreen after it waits for ApplyPendingLoad.
    if (!s.root) s.root = s.MakeRoot("Screen");
    return *s.root;
}

GameObject& Scene::PersistentRoot() {
    Scene& s = Instance();
    if (!s.persistent) s.persistent = s.MakeRoot("Persistent");
    return *s.persistent;
}

void Scene::KeepAlive(GameObject* object) {
    object->keepAlive = true;
    GameObject& keep = PersistentRoot();
    // An object already there keeps its place among its siblings.
    if (object->Parent() != &keep) object->SetParent(&keep);
}

void Scene::SetScreenSize(Vector2 units) {
    Scene& s = Instance();
    s.screenSize = units;
    // Anchored children follow the root's size at once; what builders worked out from the size
    // waits for the relayout.
    if (s.root) s.root->Rect().sizeDelta = units;
    if (s.persistent) s.persistent->Rect().sizeDelta = units;
}

Vector2 Scene::ScreenSize() {
    return Instance().screenSize;
}

void Scene::FreeRoot(GameObject* object) {
    Scene& s = Instance();
    if (s.root.get() == object) s.root.reset();
    if (s.persistent.get() == object) s.persistent.reset();
}

// Both trees are marked before anything is freed, so each OnDestroy still finds the objects of
// both. Builders and the screen size stay.
void Scene::Clear() {
    Scene& s = Instance();
    if (s.root) s.root->MarkDestroyed();
    if (s.persistent) s.persistent->MarkDestroyed();
    Destroyer::Instance().FreeQueued();
    s.root.reset();
    s.persistent.reset();
    s.currentName.clear();
    s.pendingName.clear();
}

} // namespace engine
