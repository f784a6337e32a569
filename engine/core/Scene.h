#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The screens of the program: one is shown at a time, loaded by name from a registered
// builder. Objects marked keepAlive move to a persistent root and outlive screen changes.
class Scene {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void RegisterScreen(const std::string& name, Builder builder);
    static bool HasScreen(const std::string& name);
    static std::vector<std::string> ScreenNames(); // every registered screen, by name
    // Takes effect at the end of the current frame (or at once before the first frame).
    static void LoadScreen(const std::string& name);
    static bool ApplyPendingLoad();
    static const std::string& CurrentName();

    static GameObject& Root();           // the current screen
    static GameObject& PersistentRoot(); // objects kept alive across screens
    static void KeepAlive(GameObject* object);
    // Size of the screen in reference units (1366 across). A new size lays the screen out
    // again at the start of the next frame (see engine/ui/Relayout.h).
    static void SetScreenSize(Vector2 units);
    static Vector2 ScreenSize();
    // Lays the screen out for the screen size when it changed since it was built or last laid
    // out; true when it did.
    static bool ApplyPendingRelayout();
    // A registered screen's layout as built for a size, detached and never awoken.
    static std::unique_ptr<GameObject> BuildLayout(const std::string& name, Vector2 size);

    static void FreeRoot(GameObject* object);
    // Destroys every screen and persistent object (end of run, tests).
    static void Clear();

    static constexpr float kReferenceWidth = 1366.0f;

private:
    static Scene& Instance();
    void BuildScreen(const std::string& name);
    std::unique_ptr<GameObject> MakeRoot(const char* rootName) const;

    std::map<std::string, Builder> builders;
    std::unique_ptr<GameObject> root;
    std::unique_ptr<GameObject> persistent;
    std::string currentName;
    std::string pendingName;
    Vector2 screenSize{kReferenceWidth, 768};
    Vector2 laidOutFor = screenSize; // the size the current screen's layout was made for
};

} // namespace engine
