// The hint: a marker on a random cell of the active colour that is still to be painted.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"

namespace game {

void Pavlon::Hint() {
    const std::vector<game::GridCell> unpainted = puzzle.HintCells();
    if (unpainted.empty()) return;
    AudioManager::Sfx("hint");
    const game::GridCell chosen = unpainted[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(unpainted.size())))];
    if (!hint) return;
    hint->SetActive(true);
    hint->localPosition = pageObjects[static_cast<size_t>(puzzle.activeColor)]
                              .At(chosen.x, chosen.y)
                              ->gameObject->localPosition;
}

} // namespace game
