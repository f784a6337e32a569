#include "game/board/Cell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/SymbolLook.h"
#include "game/puzzle/BoardCell.h"

namespace game {

namespace {
// A null visual was never made, so there is nothing to hide.
void Show(engine::GameObject* visual, bool shown) {
    if (visual && visual->ActiveSelf() != shown) visual->SetActive(shown);
}
} // namespace

engine::GameObject* Cell::Visual(const engine::GameObject& cellTemplate, const char* name) {
    const engine::GameObject* original = cellTemplate.Find(name);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, gameObject);
    // Drops the template child's own offset and scale, so the copy sits at this cell's origin.
    copy->localPosition = {0, 0};
    copy->localScale = {1, 1};
    return copy;
}

void Cell::Draw(const game::BoardCell& model, const engine::GameObject& cellTemplate,
                engine::Color tint, const SymbolLook* symbolLook) {
    if (model.paintShown && !color)
        if (engine::GameObject* o = Visual(cellTemplate, "color")) {
            color = o->GetComponent<engine::Image>();
            if (color) color->color = tint;
        }
    if (model.paintShown && !cover)
        if (engine::GameObject* o = Visual(cellTemplate, "cover"))
            cover = o->GetComponent<engine::Image>();
    if (model.wrongShown && !wrong) wrong = Visual(cellTemplate, "wrong");
    if (model.emptyMarkShown && !unused) {
        unused = Visual(cellTemplate, "unused");
        if (unused && wrong) wrong->SetAsLastSibling(); // the wrong mark stays on top
    }
    const bool symbolShown = model.paintShown && symbolLook;
    if (symbolShown && !symbol)
        if (engine::GameObject* o = Visual(cellTemplate, "symbol")) {
            symbol = o->GetComponent<engine::Image>();
            if (symbol) {
                symbol->sprite = symbolLook->picture;
                symbol->color = symbolLook->ink;
            }
        }
    Show(color ? color->gameObject : nullptr, model.paintShown);
    Show(cover ? cover->gameObject : nullptr, model.paintShown);
    Show(wrong, model.wrongShown);
    Show(unused, model.emptyMarkShown);
    Show(symbol ? symbol->gameObject : nullptr, symbolShown);
}

} // namespace game
