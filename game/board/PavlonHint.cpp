// The hint: a marker on a random cell of the active colour that is still to be painted.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"

void Pavlon::Hint() {
    const GameColor* page = ActivePage();
    if (!page) return;
    std::vector<const Cell*> unpainted;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (page->At(x, y)->state == Cell::kUnpainted) unpainted.push_back(page->At(x, y));
    if (unpainted.empty()) return;
    AudioManager::Sfx("hint");
    const Cell* chosen = unpainted[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(unpainted.size())))];
    if (!hint) return;
    hint->SetActive(true);
    hint->localPosition = chosen->gameObject->localPosition;
}
