#include "game/board/TutorialBarHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Box {
    engine::Vector2 low, high;
};

// The rectangle of `target` in the space of `parent`, whatever the transforms in between.
Box BoxIn(const engine::GameObject& parent, const engine::GameObject& target) {
    engine::Vector2 lowerLeft, size;
    target.LocalRect(lowerLeft, size);
    // Goes from the target up to the root and back down into the parent, so neither has to be an
    // ancestor of the other.
    const engine::Affine toParent = parent.LocalToRoot().Inverse() * target.LocalToRoot();
    const engine::Vector2 a = toParent.Apply(lowerLeft);
    const engine::Vector2 b = toParent.Apply(lowerLeft + size);
    // A negative scale in between can swap the corners, so low and high are picked again on each
    // axis.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// A box from (10, 0) to (110, 80) puts the object at (60, 40) with a size of (100, 80).
void Fill(engine::GameObject& object, const Box& box) {
    object.localPosition = (box.low + box.high) * 0.5f;
    object.Rect().sizeDelta = box.high - box.low;
}

} // namespace

void TutorialBarHighlight::Update() {
    if (colourButtons.size() <= kPointedButton || !gameObject->Parent()) return;
    RootSpace::Place(*gameObject, RootSpace::PositionOf(*colourButtons[kPointedButton]));
    Box all = BoxIn(*gameObject, *colourButtons.front());
    for (size_t i = 0; i < colourButtons.size(); ++i) {
        const Box box = BoxIn(*gameObject, *colourButtons[i]);
        all = {{std::min(all.low.x, box.low.x), std::min(all.low.y, box.low.y)},
               {std::max(all.high.x, box.high.x), std::max(all.high.y, box.high.y)}};
        if (i >= swatches.size()) continue;
        Fill(*swatches[i]->gameObject, box);
        const bool hasColour = board && i < board->colors.size();
        swatches[i]->gameObject->SetActive(hasColour);
        if (hasColour) swatches[i]->color = board->colors[i];
    }
    if (backdrop) {
        const float m = (all.high.y - all.low.y) * kBackdropMargin;
        Fill(*backdrop, {all.low - engine::Vector2{m, m}, all.high + engine::Vector2{m, m}});
    }
    if (!selection || !board) return;
    const size_t selected = static_cast<size_t>(board->puzzle.activeColor);
    const bool shown = board->puzzle.activeColor >= 0 && selected < swatches.size();
    selection->SetActive(shown);
    if (shown) Fill(*selection, BoxIn(*gameObject, *colourButtons[selected]));
}

} // namespace game
