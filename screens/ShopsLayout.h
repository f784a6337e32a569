#pragma once

namespace engine {
class GameObject;
}

// The hint and undo shops, the revive window and, above them, the coin shop they open.
void BuildShopWindows(engine::GameObject& root);
