#include "game/board/Number.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectMap.h"
#include "engine/ui/Text.h"

#include <string>

void Number::RemapReferences(const engine::ObjectMap& map) {
    map.RemapInPlace(cross);
    map.RemapInPlace(t);
}

engine::Text* Number::Label() {
    return t ? t : gameObject->GetComponent<engine::Text>();
}

void Number::Start() {
    t = gameObject->GetComponent<engine::Text>();
    if (t) t->text = std::to_string(num);
}

void Number::Cross(bool c) {
    crossed = c;
    if (engine::Text* label = Label())
        label->color =
            c ? engine::Color{crossColor, crossColor, crossColor, 1} : engine::Color::White();
    if (cross) cross->SetActive(c);
}
