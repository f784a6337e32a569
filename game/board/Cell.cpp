#include "game/board/Cell.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectMap.h"
#include "engine/ui/Image.h"

void Cell::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(cover);
    map.RemapInPlace(color);
    map.RemapInPlace(wrong);
    map.RemapInPlace(unused);
}

engine::GameObject* Cell::Visual(const engine::GameObject& cellTemplate, const char* name) {
    const engine::GameObject* original = cellTemplate.Find(name);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, gameObject);
    copy->localPosition = {0, 0};
    copy->localScale = {1, 1};
    return copy;
}

void Cell::SetColor(const engine::GameObject& cellTemplate, engine::Color clr) {
    state = kPainted;
    if (!color) {
        if (engine::GameObject* o = Visual(cellTemplate, "color")) {
            color = o->GetComponent<engine::Image>();
            if (color) color->color = clr;
        }
    }
    if (color) color->gameObject->SetActive(true);
    if (!cover)
        if (engine::GameObject* o = Visual(cellTemplate, "cover"))
            cover = o->GetComponent<engine::Image>();
    if (cover) cover->gameObject->SetActive(true);
}

void Cell::SetWrong(const engine::GameObject& cellTemplate) {
    state = kWrong;
    if (!wrong) wrong = Visual(cellTemplate, "wrong");
    if (wrong) wrong->SetActive(true);
}

void Cell::SetUnused(const engine::GameObject& cellTemplate) {
    state = kSettled;
    if (!unused) {
        unused = Visual(cellTemplate, "unused");
        if (unused && wrong) wrong->SetAsLastSibling(); // the wrong mark stays on top
    }
    if (unused) unused->SetActive(true);
}

void Cell::Hide() {
    state = kSettled;
    if (cover) cover->gameObject->SetActive(false);
    if (color) color->gameObject->SetActive(false);
    if (wrong) wrong->SetActive(false);
    if (unused) unused->SetActive(false);
}

void Cell::ClearUnused() {
    if (unused && state != kMarkedEmpty) unused->SetActive(false);
}

void Cell::ShowUnused() {
    if (unused) unused->SetActive(true);
}
