#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// One clue number: the length of one run of a page's colour in a row or column.
class Number : public engine::Cloneable<Number> {
public:
    engine::GameObject* cross = nullptr; // the cross-out stroke
    int num = 0;
    int start = 0; // index along the line of the run's first cell
    int end = 0;   // and of its last cell
    bool crossed = false;
    float crossColor = 0.5f;
    engine::Text* t = nullptr;

    void Cross(bool c);

    void Start() override;
    void RemapReferences(const engine::ObjectMap& map) override;

private:
    engine::Text* Label();
};
