#include "app/TutorialState.h"

#include "app/DumpValues.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

namespace app {

namespace TutorialState {
namespace {
using DumpValues::Pixels;
using DumpValues::Shown;
using nlohmann::json;

json Pair(engine::Vector2 v) {
    return {v.x, v.y};
}

json Highlight(const engine::GameObject* object) {
    // A hidden highlight is null, so the value itself tells whether it shows.
    if (!Shown(object)) return nullptr;
    return {{"size", Pair(object->Size())}, {"position", Pair(object->localPosition)}};
}

json Hand(const game::Pavlon& board) {
    const engine::GameObject* hand = board.hand;
    if (!hand) return {{"shown", false}};
    // The hand's local position depends on its parent, so the parent is named with it; one that is
    // neither of these two is reported as layout.
    const char* parent = hand->Parent() == board.gameObject   ? "board"
                         : hand->Parent() == board.UITutorial ? "UITutorial"
                                                              : "layout";
    return {{"shown", Shown(hand)},
            {"parent", parent},
            {"position", Pair(hand->localPosition)},
            {"scale", hand->localScale.x},
            {"pixels", Pixels(*hand)}};
}

} // namespace

json Of(const game::Pavlon& board) {
    return {
        {"step", game::Player::player ? json(game::Player::player->tutorial) : json(nullptr)},
        {"lockedCells", board.puzzle.lockedCells ? json(*board.puzzle.lockedCells) : json(nullptr)},
        {"label", board.tutorialLabel ? json(board.tutorialLabel->text) : json(nullptr)},
        {"frameShown", Shown(board.tutorialFrame)},
        {"GameTutorial", Highlight(board.GameTutorial)},
        {"UITutorial", Shown(board.UITutorial)},
        {"hand", Hand(board)},
        {"barAlpha", board.UICanvasGroup ? json(board.UICanvasGroup->alpha) : json(nullptr)}};
}

} // namespace TutorialState

} // namespace app
