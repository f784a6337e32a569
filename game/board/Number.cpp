#include "game/board/Number.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void Number::Show(int num) {
    t = gameObject->GetComponent<engine::Text>();
    if (t) {
        t->text = std::to_string(num);
        t->color = engine::Color::White();
    }
    if (cross) cross->SetActive(false);
    shownCrossed = false;
}

void Number::Cross(bool crossed, float crossColor) {
    // GameColor::Draw calls this for every clue on each redraw, so an unchanged state has to cost
    // nothing.
    if (crossed == shownCrossed) return;
    shownCrossed = crossed;
    if (t)
        t->color =
            crossed ? engine::Color{crossColor, crossColor, crossColor, 1} : engine::Color::White();
    if (cross) cross->SetActive(crossed);
}

} // namespace game
