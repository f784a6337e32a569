#include "game/board/Colorbutton.h"

#include "engine/core/ObjectMap.h"

namespace game {

void Colorbutton::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(active);
    map.RemapInPlace(padlock);
    map.RemapInPlace(done);
    map.RemapInPlace(color);
    map.RemapInPlace(symbol);
    map.RemapInPlace(button);
}

} // namespace game
