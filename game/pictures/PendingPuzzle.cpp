#include "game/pictures/PendingPuzzle.h"

namespace game {

namespace PendingPuzzle {
namespace {
std::optional<KeptPuzzle>& Slot() {
    static std::optional<KeptPuzzle> slot;
    return slot;
}
} // namespace

void Set(KeptPuzzle puzzle) {
    Slot() = std::move(puzzle);
}

bool Waiting() {
    return Slot().has_value();
}

std::optional<KeptPuzzle> Take() {
    std::optional<KeptPuzzle> taken;
    taken.swap(Slot());
    return taken;
}

} // namespace PendingPuzzle

} // namespace game
