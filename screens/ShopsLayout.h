#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The hint and undo shops, the revive window and, above them, the coin shop they open.
void BuildShopWindows(engine::GameObject& root);

} // namespace screens
