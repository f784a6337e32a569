// Zooming into the board and panning it: the wheel, a pinch, a drag with the middle button or
// with space held, and a double tap on the clues to see the whole picture again.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/board/Pavlon.h"
#include "game/menus/Roads.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"

#include <cmath>

namespace game {

namespace {

constexpr float kWheelStep = 1.25f; // zoom per notch of the wheel
constexpr int kMiddleButton = 2;
constexpr float kDoubleTapSeconds = 0.4f;
constexpr float kDoubleTapReach = 60; // root units between the two taps
const engine::Color kBandColor{0.97f, 0.97f, 0.98f, 1};

void PlaceBox(engine::GameObject* object, const LayoutBox& box) {
    if (!object) return;
    object->SetActive(!box.Empty());
    if (box.Empty()) return;
    object->localPosition = (box.min + box.max) * 0.5f;
    object->Rect().sizeDelta = box.max - box.min;
}

// Clips a clue container, moved by `shift`, to a box of the board's units.
void Clip(engine::GameObject* container, bool zoomed, const LayoutBox& box, engine::Vector2 shift) {
    if (!container) return;
    container->localPosition = shift;
    auto* mask = container->GetComponent<engine::RectMask>();
    if (!mask) return;
    mask->enabled = zoomed;
    mask->area = engine::RectMask::Area{box.min - shift, box.max - box.min};
}

} // namespace

// The colour symbols take a slot past the farthest number of every line.
BoardShape Pavlon::Shape() const {
    const int slot = symbolsOnStrips ? 1 : 0;
    return {puzzle.w, puzzle.h, puzzle.maxHNums + slot, puzzle.maxVNums + slot};
}

BoardZoom::Frame Pavlon::ZoomFrame(float fit) const {
    return {Shape(), fit, BoardLayout::Centring(Shape(), fit, win),
            BoardLayout::FreeArea(engine::Scene::ScreenSize(), keepClear)};
}

// Only a board in play zooms: not while it is built, slides, is won or explained.
bool Pavlon::MayZoom() const {
    return !loading && t == 0 && win == 0 && puzzle.w > 0 &&
           Player::player->tutorial == TutorialProgress::kFinished && !Roads::BrowserInFront();
}

void Pavlon::OnWheel(const engine::PointerEvent& data, float notches) {
    if (!MayZoom()) return;
    boardZoom.ZoomAt(data.position, std::pow(kWheelStep, notches), ZoomFrame(Fit()));
}

void Pavlon::OnPinch(const engine::PointerEvent& data, float scale, engine::Vector2 pan) {
    if (!MayZoom()) return;
    const BoardZoom::Frame frame = ZoomFrame(Fit());
    boardZoom.PanBy(pan, frame);
    boardZoom.ZoomAt(data.position, scale, frame);
}

bool Pavlon::StartsPan(const engine::PointerEvent& data) {
    if (data.button != kMiddleButton && !engine::Input::KeyHeld("space")) return false;
    panning = true;
    panFrom = data.position;
    return true;
}

void Pavlon::PanTo(engine::Vector2 position) {
    if (MayZoom()) boardZoom.PanBy(position - panFrom, ZoomFrame(Fit()));
    panFrom = position;
}

// Two taps off the cells, on the clue bands, show the whole picture again.
void Pavlon::TappedOffTheCells(engine::Vector2 position) {
    const engine::Vector2 d = position - lastTapAt;
    const bool second = engine::Time::time - lastTapTime <= kDoubleTapSeconds &&
                        d.x * d.x + d.y * d.y <= kDoubleTapReach * kDoubleTapReach;
    lastTapTime = second ? -1.0f : engine::Time::time;
    lastTapAt = position;
    if (second) boardZoom.Reset();
}

void Pavlon::BuildZoomLayers() {
    auto band = [&](const char* name) {
        engine::GameObject* object = backContainer->AddChild(name);
        auto* image = object->AddComponent<engine::Image>();
        image->color = kBandColor;
        object->SetActive(false);
        return object;
    };
    rowBand = band("rowBand");
    columnBand = band("columnBand");
    cornerBand = band("corner");
    rowClues = backContainer->AddChild("rows");
    rowClues->AddComponent<engine::RectMask>()->enabled = false;
    columnClues = backContainer->AddChild("columns");
    columnClues->AddComponent<engine::RectMask>()->enabled = false;
    if (!gameObject->GetComponent<engine::RectMask>())
        gameObject->AddComponent<engine::RectMask>()->enabled = false;
}

// Zoomed in, the whole board is clipped to its room and the clue areas are drawn over the grid,
// each clipped to its band; unzoomed, everything stands as the fit puts it.
void Pavlon::ShowZoomLayers() {
    const bool zoomed = boardZoom.Zoomed();
    if (auto* mask = gameObject->GetComponent<engine::RectMask>()) {
        mask->enabled = zoomed;
        mask->area =
            engine::RectMask::Area{placement.room.min, placement.room.max - placement.room.min};
    }
    if (!backContainer) return;
    if (zoomed != zoomLayersShown) {
        zoomLayersShown = zoomed;
        if (zoomed) {
            backContainer->SetAsLastSibling();
        } else {
            backContainer->SetAsFirstSibling();
        }
    }
    PlaceBox(rowBand, placement.rowBand);
    PlaceBox(columnBand, placement.columnBand);
    PlaceBox(cornerBand, placement.corner);
    Clip(rowClues, zoomed, placement.rowClip, {placement.rowShift, 0});
    Clip(columnClues, zoomed, placement.columnClip, {0, placement.columnShift});
}

} // namespace game
