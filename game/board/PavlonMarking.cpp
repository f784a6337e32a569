// Marks on the board: the board judges them, the screen plays and draws what they did.
#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/Coin.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/content/GameVolumes.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"

#include <cmath>

namespace game {

namespace {
// Hands a mark to Board::SelectCell with the player's state, then turns the returned results into
// sound, a flying coin, usage events and profile fields. SelectCell plays a single mark, while
// pointer strokes give Play a whole list. A result that was not taken is skipped, but a list that
// is not empty still hides the hint and redraws the board once.
constexpr float kFlyingCoinScale = 0.65f;
constexpr int kFailEventMistakes = 10;
} // namespace

game::MarkContext Pavlon::PlayerContext() const {
    const Player& player = *Player::player;
    // During the tutorial a painted coin stays where it is.
    return {player.depletedLifes, player.tutorial == TutorialProgress::kFinished,
            player.currentLevel.get()};
}

bool Pavlon::SelectCell(int ccolor, int x, int y, bool update) {
    game::MarkContext context = PlayerContext();
    const game::MarkResult mark = Board::SelectCell(ccolor, x, y, update, context);
    Play({mark});
    return mark.taken;
}

void Pavlon::Play(const std::vector<game::MarkResult>& marks) {
    if (marks.empty()) return;
    if (hint) hint->SetActive(false);
    for (const game::MarkResult& mark : marks) {
        if (!mark.taken) continue;
        arePlaying = true;
        if (mark.painted) hasChanged = true;
        if (mark.coinFound) FlyCoin(mark.cell);
        if (mark.sound != game::MarkResult::Sound::None)
            AudioManager::Sfx(mark.sound == game::MarkResult::Sound::Good ? "good" : "bad");
        if (mark.paintedByMistake && IsFirstGameFirstLevel(vol, lvl) &&
            mark.mistakes == kFailEventMistakes)
            engine::UsageStats::Event("level_1_fail");
        SaveCounters();
    }
    Redraw();
}

void Pavlon::SaveCounters() {
    Player& player = *Player::player;
    player.completeColors = completeColors;
    player.vol = vol;
    player.lvl = lvl;
    player.mistakes = mistakes;
    // A time too large for 32 bits is held at the limit instead of wrapping.
    player.leveltime = engine::SaturatingInt32(time);
    player.needSave = true;
}

// The template coin stays where it is and a copy under the same parent flies. Without a template
// the sound still plays.
void Pavlon::FlyCoin(game::GridCell at) {
    if (coin) {
        engine::GameObject* flying = engine::GameObject::Instantiate(*coin, coin->Parent());
        // Every page lies in the same place: any page's cell is where the coin was found.
        const Cell* found = pageObjects.front().At(at.x, at.y);
        RootSpace::Place(*flying, RootSpace::PositionOf(*found->gameObject));
        flying->localScale = {kFlyingCoinScale, kFlyingCoinScale};
        flying->SetActive(true);
        if (Coin* component = flying->GetComponent<Coin>()) component->target = coinTarget;
    }
    AudioManager::Sfx("coin");
}

} // namespace game
