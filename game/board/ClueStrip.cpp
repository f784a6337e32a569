/*
 * Picks a strip colour from the page colour on which white digits stay readable. ColorFor tries
 * the dimmed page colour first and searches for a darker shade of the page only when that fails,
 * measuring contrast with the strip laid over white at its coverage.
 */
#include "game/board/ClueStrip.h"

#include "engine/render/ColorContrast.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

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

} // namespace ClueStrip

} // namespace game
