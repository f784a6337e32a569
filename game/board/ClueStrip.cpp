#include "game/board/ClueStrip.h"

#include "engine/core/GameObject.h"
#include "engine/render/ColorContrast.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/board/SymbolLook.h"

namespace game {

namespace ClueStrip {
namespace {

engine::Color Dimmed(engine::Color c) {
    // Maps 0 to 0.08 and 1 to 0.72.
    auto dim = [](float v) { return (v * 0.8f + 0.1f) * 0.8f; };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

bool DigitsRead(engine::Color strip, float coverage) {
    return DigitContrast(strip, coverage) >= kMinDigitContrast;
}

// About the height of a clue number's digits.
constexpr engine::Vector2 kSymbolSize{56, 56};

// The strips' places, in the board's units; the divisions truncate as the layout always has.
void Place(engine::GameObject& strip, engine::Vector2 at, engine::Vector2 size) {
    strip.localPosition = at;
    strip.Rect().sizeDelta = size;
}

} // namespace

float Coverage(const engine::Image& strip) {
    float opacity = strip.color.a;
    // The centre pixel's alpha stands for the whole art.
    if (const engine::Picture* art = strip.sprite.get(); art && art->Width() > 0)
        opacity *= art->GetPixel(art->Width() / 2, art->Height() / 2).a;
    return opacity;
}

float DigitContrast(engine::Color strip, float coverage) {
    const engine::Color white = engine::Color::White();
    return engine::ContrastRatio(white, engine::DrawnOver(strip, coverage, white));
}

engine::Color ColorFor(engine::Color page, float coverage) {
    const engine::Color dimmed = engine::OnByteSteps(Dimmed(page));
    if (DigitsRead(dimmed, coverage)) return dimmed;
    // The light that passes is kept in `lo`: black always passes unless the art is nearly clear.
    float lo = 0, hi = 1;
    // Each of the 24 halvings tests the colour after rounding, as it will be returned; if 0.5
    // passes, 0.75 is next.
    for (int i = 0; i < 24; ++i) {
        const float k = (lo + hi) / 2;
        (DigitsRead(engine::OnByteSteps(engine::ScaledLight(page, k)), coverage) ? lo : hi) = k;
    }
    return engine::OnByteSteps(engine::ScaledLight(page, lo));
}

void PlaceRow(engine::GameObject& strip, int j, const BoardShape& shape) {
    using BoardLayout::kCell, BoardLayout::kHalfCell;
    const int w = shape.w, h = shape.h, m = shape.maxHNums;
    Place(
        strip,
        {static_cast<float>((-80 * m) / 2) - kHalfCell * w, kHalfCell + kCell * j - kHalfCell * h},
        {100.0f * m + 150, kCell});
}

void PlaceColumn(engine::GameObject& strip, int j, const BoardShape& shape) {
    using BoardLayout::kCell, BoardLayout::kHalfCell;
    const int w = shape.w, h = shape.h, m = shape.maxVNums;
    Place(strip,
          {kHalfCell + kCell * j - kHalfCell * w, static_cast<float>((90 * m) / 2) + kHalfCell * h},
          {kCell, 100.0f * m + 100});
}

// The last slot is where a line's farthest number would stand: row numbers 85 apart from 100
// left of the grid, column numbers 90 apart from 100 above it. From the strip's centre.
void ShowSymbol(engine::GameObject& strip, bool row, const BoardShape& shape,
                const SymbolLook* look) {
    engine::GameObject* symbol = strip.Find("symbol");
    if (!look) {
        if (symbol) symbol->SetActive(false);
        return;
    }
    if (!symbol) {
        symbol = strip.AddChild("symbol");
        symbol->Rect().sizeDelta = kSymbolSize;
        auto* image = symbol->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->sprite = look->picture;
        image->color = look->ink;
    }
    const float slots = static_cast<float>(row ? shape.maxHNums : shape.maxVNums);
    symbol->localPosition =
        row ? engine::Vector2{-15 - 45 * slots, 0} : engine::Vector2{0, 10 + 45 * slots};
    symbol->SetActive(true);
}

} // namespace ClueStrip

} // namespace game
