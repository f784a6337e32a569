/*
 * Finds a member by scanning the list in order, so the first of two equal names wins.
 */
#include "engine/serial/ClassObject.h"

#include <algorithm>

namespace engine::serial {

const Member* ClassObject::Find(std::string_view memberName) const {
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const Member& m) { return m.name == memberName; });
    return found == members.end() ? nullptr : &*found;
}

} // namespace engine::serial
