#include "game/profile/ProfileRanges.h"

#include "game/content/Data.h"
#include "game/content/GameVolumes.h"
#include "game/profile/TutorialProgress.h"

#include <algorithm>

namespace game {

namespace ProfileRanges {
namespace {

// A kept picture of the player's own counts as a level too; one no longer kept is told when
// the board finds no picture for it.
bool IsLevelOfTable(int32_t vol, int32_t lvl) {
    if (vol == kPicturesVolume) return lvl >= 1;
    const DataTypes::Volumes* volume = Data::volumes().Find(vol);
    return volume && lvl >= 1 && lvl <= volume->count;
}

} // namespace

void ClearBoard(PlayerData& d) {
    d.currentLevel = nullptr;
    d.completeColors = nullptr;
    d.clr = 0;
    d.mistakes = 0;
    d.leveltime = 0;
    d.depletedLifes = 0;
}

void BringIntoRange(PlayerData& d) {
    for (int32_t* count : {&d.gold, &d.hints, &d.undos, &d.mistakes, &d.leveltime})
        *count = std::max(*count, 0);
    d.depletedLifes = std::clamp(d.depletedLifes, 0, maxDepletedLifes);
    if (d.vol != 0 && !IsLevelOfTable(d.vol, d.lvl)) {
        d.vol = 0;
        d.lvl = 0;
    }
    // Volume 0 means no level yet (the board opens the game's first level): no board either.
    if (d.vol == 0) ClearBoard(d);
    BringTutorialIntoPlay(d);
}

void BringTutorialIntoPlay(PlayerData& d) {
    using namespace TutorialProgress;
    if (d.tutorial == kFinished) return;
    const bool onItsLevel = d.vol == 0 || (d.vol == FirstVolumeOf(d.orvane) && d.lvl == 1);
    if (!onItsLevel || d.tutorial < kNotStarted || d.tutorial > kLastStep) {
        d.tutorial = kFinished;
        return;
    }
    d.tutorial = kNotStarted;
    ClearBoard(d);
}

} // namespace ProfileRanges

} // namespace game
