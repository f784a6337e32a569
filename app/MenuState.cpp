#include "app/MenuState.h"

#include "app/DumpValues.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/menus/VolumeSlot.h"

using namespace game;

namespace app {

namespace MenuState {
namespace {
using DumpValues::Shown;
using DumpValues::TextOf;
using nlohmann::json;

json Picture(const LevelSlot& tile) {
    // Null when the tile has no preview or the preview no sprite, since Fingerprint passes a null
    // picture on as null.
    return DumpValues::Fingerprint(tile.preview ? tile.preview->sprite.get() : nullptr);
}

std::string StateOf(const LevelSlot& tile) {
    // The solved mark wins; completePrev matters just for a tile that does not show it.
    if (Shown(tile.solvedLevel)) return "solved";
    return tile.completePrev ? "waiting" : "new";
}

int StarsShown(const LevelSlot& tile) {
    int stars = 0;
    for (const engine::GameObject* star : tile.stars)
        stars += Shown(star) ? 1 : 0;
    return stars;
}

json LevelTile(const LevelSlot& tile) {
    return {{"vol", tile.vol},
            {"lvl", tile.lvl},
            {"state", StateOf(tile)},
            {"stars", StarsShown(tile)},
            {"title", TextOf(tile.title)},
            {"time", TextOf(tile.time)},
            {"mistakes", TextOf(tile.mistakes)},
            {"size", TextOf(tile.size)},
            {"colors", TextOf(tile.colors)},
            {"hasPreview", tile.HasPicture()},
            {"picture", Picture(tile)},
            {"question", tile.QuestionPlaying()},
            {"deletable", tile.deleteButton && Shown(tile.deleteButton->gameObject)}};
}

template <typename Tile, typename Describe>
json Tiles(const engine::GameObject* list, Describe describe) {
    // Starts as an array, so that a missing or empty list gives [] and not null.
    json out = json::array();
    if (!list) return out;
    for (const auto& child : list->Children()) {
        // A destroyed child can still be in the list and must not be reported; children without
        // the wanted component are passed over as well.
        if (child->IsDestroyed()) continue;
        if (const Tile* tile = child->GetComponent<Tile>()) out.push_back(describe(*tile));
    }
    return out;
}

json CurrentGame(const LevelSlot* tile) {
    if (!tile) return nullptr;
    return {{"vol", tile->vol},
            {"lvl", tile->lvl},
            {"colors", TextOf(tile->colors)},
            {"mistakes", TextOf(tile->mistakes)},
            {"time", TextOf(tile->time)},
            {"title", TextOf(tile->title)},
            {"hasPreview", tile->HasPicture()},
            {"picture", Picture(*tile)}};
}

float ContentHeight(const engine::GameObject* list) {
    return list ? list->Size().y : 0;
}

// How far a list is scrolled: 1 at its top, 0 at its end.
float Scrolled(const engine::GameObject* list) {
    const auto* scroll = list ? list->GetComponentInParent<engine::ScrollRect>() : nullptr;
    // A list without a scroll view around it counts as standing at its top.
    return scroll ? scroll->NormalizedPosition().y : 1;
}

} // namespace

json Of(const Menu& menu) {
    json volumes = Tiles<VolumeSlot>(menu.volumesList, [](const VolumeSlot& tile) {
        return json{
            {"vol", tile.vol},
            {"solved", TextOf(tile.solved)},
            {"shown", Shown(tile.gameObject)},
            {"title", tile.titleBand && tile.titleBand->ActiveSelf() ? TextOf(tile.title) : ""}};
    });
    json levels = Tiles<LevelSlot>(menu.levelsList, LevelTile);
    return {{"t", menu.T()},
            {"curVolume", menu.CurVolume()},
            {"panel", Shown(menu.levels) ? "levels" : "volumes"},
            {"volumes", volumes},
            {"levels", levels},
            {"current", CurrentGame(menu.PreviewSlot())},
            {"musicState",
             {{"shown", menu.musicState && Shown(menu.musicState->gameObject)},
              {"text", TextOf(menu.musicState)}}},
            {"contentHeight",
             {{"volumes", ContentHeight(menu.volumesList)},
              {"levels", ContentHeight(menu.levelsList)}}},
            {"scroll",
             {{"volumes", Scrolled(menu.volumesList)}, {"levels", Scrolled(menu.levelsList)}}}};
}

} // namespace MenuState

} // namespace app
