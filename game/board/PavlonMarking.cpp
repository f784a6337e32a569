// Judging one mark against the picture: paint, wrong mark, empty mark or nothing.
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/Coin.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/profile/Player.h"

#include <algorithm>

namespace {
constexpr float kFlyingCoinScale = 0.65f;
constexpr int kFailEventMistakes = 10;
} // namespace

GameColor* Pavlon::ActivePage() {
    for (GameColor& page : pages)
        if (page.clr == activeColor) return &page;
    return nullptr;
}

bool Pavlon::SelectCell(int ccolor, int x, int y, bool update) {
    if (hint) hint->SetActive(false);
    if (x < 0 || y < 0 || ccolor != activeColor || x >= w || y >= h) return false;
    if (lockedCells) {
        const auto it = std::find(lockedCells->begin(), lockedCells->end(), x + y * w);
        if (it == lockedCells->end()) return false;
        lockedCells->erase(it);
    }
    GameColor* page = ActivePage();
    if (!page) return false;
    arePlaying = true;
    StoreState(x, y);
    const bool refresh = ApplyMark(*page, x, y);
    SaveCell(*page->At(x, y), x, y);
    if (refresh && update) {
        // The second pass sees the column crossings the first one renewed.
        UpdateField(false);
        UpdateField(false);
    }
    return true;
}

// Acts on the cell as its state and the stroke's mode demand; true when the clues need a refresh.
bool Pavlon::ApplyMark(GameColor& page, int x, int y) {
    Cell& c = *page.At(x, y);
    switch (c.state) {
    case Cell::kUnpainted:
        PaintCell(page, x, y);
        return true;
    case Cell::kEmpty:
        if (currentMode == 0) {
            c.SetWrong(*cell);
            ++mistakes;
            AudioManager::Sfx("bad");
        } else if (!HasPaintedCellElsewhere(page.clr, x, y)) {
            AudioManager::Sfx("good");
            c.SetUnused(*cell);
            c.state = Cell::kMarkedEmpty;
        }
        return true;
    case Cell::kSettled:
        if (!HasPaintedCellElsewhere(page.clr, x, y)) {
            c.SetUnused(*cell);
            c.state = Cell::kMarkedEmpty;
            AudioManager::Sfx("good");
        }
        return false;
    default:
        return false;
    }
}

// A cell of the page's colour is painted in either mode; in mark-empty mode that is a mistake.
void Pavlon::PaintCell(GameColor& page, int x, int y) {
    Cell& c = *page.At(x, y);
    c.SetColor(*cell, colors[static_cast<size_t>(page.clr)]);
    hasChanged = true;
    CollectCoin(c);
    if (currentMode == 0) {
        AudioManager::Sfx("good");
    } else {
        ++mistakes;
        AudioManager::Sfx("bad");
        if (vol == 1 && lvl == 1 && mistakes == kFailEventMistakes)
            engine::UsageStats::Event("level_1_fail");
    }
    for (GameColor& other : pages)
        if (&other != &page) other.At(x, y)->Hide();
}

void Pavlon::CollectCoin(Cell& c) {
    // During the tutorial the coin stays where it is.
    if (!c.coin || Player::player->tutorial != -1) return;
    c.coin = false;
    if (coin) {
        engine::GameObject* flying = engine::GameObject::Instantiate(*coin, coin->Parent());
        RootSpace::Place(*flying, RootSpace::PositionOf(*c.gameObject));
        flying->localScale = {kFlyingCoinScale, kFlyingCoinScale};
        flying->SetActive(true);
        if (Coin* component = flying->GetComponent<Coin>()) component->target = coinTarget;
    }
    AudioManager::Sfx("coin");
}
