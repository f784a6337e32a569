#include "screens/BootScreen.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/SharedObjects.h"

namespace {
class Boot : public engine::Cloneable<Boot> {
public:
    void Start() override { engine::Scene::LoadScreen("game"); }
};
} // namespace

void BuildBootScreen(engine::GameObject& root) {
    SharedObjects::Add(root);
    root.AddChild("Boot")->AddComponent<Boot>();
}
