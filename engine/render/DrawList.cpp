#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

bool DrawCommand::operator==(const DrawCommand& other) const {
    return kind == other.kind && textureStamp == other.textureStamp &&
           std::equal(corners, corners + 4, other.corners) && u0 == other.u0 && v0 == other.v0 &&
           u1 == other.u1 && v1 == other.v1 && tint == other.tint &&
           std::equal(clip, clip + 4, other.clip);
}

} // namespace engine
