#include "screens/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Colorbutton.h"
#include "game/board/Pavlon.h"
#include "game/board/TutorialBarHighlight.h"
#include "game/board/UI.h"
#include "screens/BarLayout.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

using namespace game;

namespace screens {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kHighlightFill{1.0f, 0.8f, 0.2f, 0.3f};
constexpr Color kHighlightRing{0.95f, 0.55f, 0.05f, 1};
constexpr Color kBarBackdrop{1.0f, 0.86f, 0.4f, 0.85f};
constexpr float kRingBorder = 44;          // pixels of the ring picture kept at the corners
constexpr float kRingUnitsPerPixel = 0.9f; // a ring about ten units thick
// The explanation's frame: its extra height over the area it stands in, which the tutorial's
// steps may change.
constexpr float kFrameExtraHeight = 150;
// The label starts this far from its anchors' left edge, and the tutorial's last step puts it
// there again: on a tall screen that leaves room for the bulb at the frame's start, on a wide
// one the anchors reach out of the frame by the same amount less the padding.
constexpr float kLabelStart = 200;
constexpr float kLabelPadding = 36;

// Tall screens: across the top, where the bar's top part is still clear.
constexpr float kTallTop = 112; // below a tall phone's status bar
constexpr float kTallAreaHeight = 190;
constexpr float kTallMargin = 24;
constexpr float kTallFontSize = 46;
// Wide windows: left of the board, over the bar's left column.
constexpr Vector2 kWideArea{350, 330}; // clear of the row clues of the first level
constexpr float kWideMargin = 12;
constexpr float kWideFontSize = 28;

engine::Image* Covering(GameObject& parent, const std::string& name, const std::string& picture,
                        Color color) {
    GameObject* object = Layout::Stretched(parent, name);
    engine::Image* image = Layout::AddImage(*object, picture, color);
    image->raycastTarget = false;
    return image;
}

// A stretched rectangle inset from its parent's sides by the given offsets.
void Inset(GameObject& object, Vector2 lowerLeft, Vector2 upperRight) {
    object.Rect().Stretch();
    object.Rect().sizeDelta = upperRight - lowerLeft;
    object.localPosition = (lowerLeft + upperRight) * 0.5f;
}

GameObject* ExplanationArea(GameObject& root, bool tall) {
    GameObject* area = root.AddChild("tutorialArea");
    engine::RectTransform& rect = area->Rect();
    if (tall) {
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {-2 * kTallMargin, kTallAreaHeight};
        area->localPosition = {0, -kTallTop};
    } else {
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        rect.pivot = {0, 0.5f};
        rect.sizeDelta = kWideArea;
        area->localPosition = {kWideMargin, 0};
    }
    return area;
}

void ExplanationFrame(GameObject& root, Pavlon& board, bool tall) {
    GameObject* area = ExplanationArea(root, tall);
    GameObject* frame = Layout::Stretched(*area, "tutorialFrame");
    frame->Rect().pivot = {0.5f, tall ? 1.0f : 0.5f};
    frame->Rect().sizeDelta = {0, kFrameExtraHeight};
    Layout::AddImage(*frame, "panel")->raycastTarget = false;
    board.tutorialFrame = frame;

    // Only a tall screen has room for the bulb.
    GameObject* bulb = Layout::Object(*frame, "bulb", {kLabelStart / 2, 0}, {112, 112});
    bulb->Rect().anchorMin = bulb->Rect().anchorMax = {0, 0.5f};
    Layout::AddImage(*bulb, "icon_hint", WindowParts::kTitleColor)->raycastTarget = false;
    bulb->SetActive(tall);
    GameObject* text = frame->AddChild("tutorialLabel");
    Inset(*text, {kLabelStart, kLabelPadding * 0.75f}, {-kLabelPadding, -kLabelPadding * 0.75f});
    if (!tall) text->Rect().anchorMin.x = -(kLabelStart - kLabelPadding) / kWideArea.x;
    board.tutorialLabel =
        Layout::AddText(*text, "", tall ? kTallFontSize : kWideFontSize, WindowParts::kTextColor);
}

// The highlight on the board: a warm wash over the cells inside a bright ring. Each step
// gives it its size.
void BoardHighlight(Pavlon& board) {
    GameObject* highlight = Layout::Object(*board.gameObject, "GameTutorial");
    Covering(*highlight, "fill", "clue_strip", kHighlightFill);
    engine::Image* ring = Covering(*highlight, "ring", "colorbutton_active", kHighlightRing);
    ring->SetSliced(kRingBorder, kRingBorder, kRingBorder, kRingBorder, kRingUnitsPerPixel);
    board.GameTutorial = highlight;
}

// The highlight over the bar's first two colour buttons, showing their colours.
void BarHighlight(GameObject& root, Pavlon& board) {
    GameObject* highlight = Layout::Object(root, "UITutorial");
    auto* follower = highlight->AddComponent<TutorialBarHighlight>();
    follower->board = &board;
    follower->backdrop = Layout::Object(*highlight, "backdrop");
    Layout::AddImage(*follower->backdrop, "clue_strip", kBarBackdrop)->raycastTarget = false;
    const UI* bar = root.GetComponentInChildren<UI>(true);
    for (size_t i = 0; bar && i <= TutorialBarHighlight::kPointedButton; ++i) {
        follower->colourButtons.push_back(bar->buttons[i]->gameObject);
        GameObject* swatch = Layout::Object(*highlight, "swatch" + std::to_string(i));
        follower->swatches.push_back(Layout::AddImage(*swatch, "colorbutton"));
        follower->swatches.back()->raycastTarget = false;
    }
    follower->selection = Layout::Object(*highlight, "selection");
    Layout::AddImage(*follower->selection, "colorbutton_active")->raycastTarget = false;
    board.UITutorial = highlight;
}

// The hand points up with its fingertip up and to the left of its origin, where the steps
// expect it, so that it does not hide the cell it points at.
void Hand(Pavlon& board) {
    constexpr Vector2 kFingertip{-80, 90};
    constexpr Vector2 kPictureSize{128, 160};
    constexpr Vector2 kHotSpotFromCentre{60 - 64, 80 - 10}; // hot spot (60, 10) of 128 x 160
    GameObject* hand = Layout::Object(*board.gameObject, "hand", {0, 0}, {0, 0});
    GameObject* picture =
        Layout::Object(*hand, "picture", kFingertip - kHotSpotFromCentre, kPictureSize);
    Layout::AddImage(*picture, "hand")->raycastTarget = false;
    board.hand = hand;
}

} // namespace

void BuildTutorial(GameObject& root, Pavlon& board) {
    const bool tall = BarLayout::IsTall();
    BoardHighlight(board);
    Hand(board);
    BarHighlight(root, board);
    ExplanationFrame(root, board, tall);
}

} // namespace screens
