// The tile cover drawn over painted cells follows the player's choice.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

namespace game {

void Pavlon::UpdateCover() {
    const int chosen = Player::player->cover;
    if (chosen == cover) return;
    // Stored before the range check, so a choice without a picture is not tried again each frame.
    cover = chosen;
    if (cover < 0 || cover >= static_cast<int>(covers.size())) return;
    const std::shared_ptr<engine::Picture>& picture = covers[static_cast<size_t>(cover)];
    // The template changes too, since GameColor::Draw hands it to the cells; the loop below
    // reaches only covers that already exist.
    if (cell)
        if (engine::GameObject* templ = cell->Find("cover"))
            if (auto* image = templ->GetComponent<engine::Image>()) image->sprite = picture;
    for (GameColor& page : pageObjects)
        for (Cell* c : page.field)
            if (c->cover) c->cover->sprite = picture;
}

} // namespace game
