#include "screens/BootScreen.h"

#include "engine/core/GameObject.h"
#include "game/boot/LoadGame.h"
#include "screens/SharedObjects.h"

namespace screens {

void BuildBootScreen(engine::GameObject& root) {
    SharedObjects::Add(root);
    root.AddChild("LoadGame")->AddComponent<game::LoadGame>();
}

} // namespace screens
