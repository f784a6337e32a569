// The guided tutorial of a new profile: highlights, the hand, the explanation and the cells
// that may be marked, step by step as the profile's script says.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/board/Pavlon.h"
#include "game/board/TutorialHand.h"
#include "game/board/TutorialScript.h"
#include "game/content/GameVolumes.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileRanges.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Walks through a script of numbered steps, with player.tutorial holding the current one.
// PrepareTutorial rewinds an interrupted run; after that RunTutorial enters the first step and
// runs the current one on each call. RunTutorialStep checks whether the step is done and enters
// its successor. EnterTutorialStep sets up the display and the lockedCells list once, on entry,
// and FinishTutorial clears both and marks the profile as finished.
constexpr int kPrimaryButton = 0;
constexpr engine::Vector2 kLabelBesideFrameStart{200, 0};

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Keep leaves the object as an earlier step left it, so a step states just what it changes.
void Apply(TutorialStep::Visibility visibility, engine::GameObject* object) {
    if (visibility != TutorialStep::Visibility::Keep)
        Show(object, visibility == TutorialStep::Visibility::Show);
}

// Moves the lower-left corner of a layout rectangle and keeps its upper-right one.
void SetLowerLeftOffset(engine::GameObject& object, engine::Vector2 offset) {
    engine::RectTransform& rect = object.Rect();
    // With a centred pivot, size 600 x 100 at (300, 50) has its upper-right corner at (600, 100).
    // An offset of (200, 0) then gives size 400 x 100 at (400, 50), and that corner has not moved.
    const engine::Vector2 upperRight =
        object.localPosition + rect.sizeDelta * (engine::Vector2{1, 1} - rect.pivot);
    rect.sizeDelta = upperRight - offset;
    object.localPosition = offset + rect.sizeDelta * rect.pivot;
}

std::string LabelText(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : " ") + LocalizedString::Localize(key, false);
    return text;
}

} // namespace

bool Pavlon::OnTutorialLevel() const {
    return vol == TutorialScript::For(Player::player->orvane).Volume() && lvl == kFirstLevel;
}

// The tutorial starts once the board is in place and locks its cells from its first step on.
bool Pavlon::TutorialAwaitsStart() const {
    return OnTutorialLevel() && Player::player->tutorial != TutorialScript::kFinished &&
           !puzzle.lockedCells;
}

void Pavlon::PrepareTutorial() {
    for (engine::GameObject* o : {hand, UITutorial, GameTutorial, tutorialFrame})
        Show(o, false);
    // A tutorial left before its end (the screen was left) starts again, as one loaded does.
    ProfileRanges::BringTutorialIntoPlay(*Player::player);
}

void Pavlon::RunTutorial() {
    Player& player = *Player::player;
    // Nothing runs while t is not 0, so the first step is not entered before t has come to rest.
    if (t != 0 || player.tutorial == TutorialScript::kFinished || !OnTutorialLevel()) return;
    const float fixedTime = engine::Time::fixedTime;
    // The absolute value keeps the scale between 1 and 1.1, so the highlights swell but do not
    // shrink below their size. They peak about every 1.6 seconds.
    const float pulse = 1 + std::fabs(0.1f * std::sin(2 * fixedTime));
    for (engine::GameObject* o : {GameTutorial, UITutorial})
        if (o) o->localScale = {pulse, pulse};

    const TutorialScript& script = TutorialScript::For(player.orvane);
    // The press that ends the step before the last one is not a press made in the last step.
    const bool pressedInStep = player.tutorial == TutorialScript::kLastStep &&
                               engine::Input::GetMouseButtonDown(kPrimaryButton);
    if (player.tutorial == TutorialScript::kNotStarted) EnterTutorialStep(script.Steps().front());
    // The number is compared afresh for each entry, so a step entered during this loop runs in the
    // same pass if it stands later in the list. That is why the press is read before the loop.
    for (const TutorialStep& step : script.Steps())
        if (player.tutorial == step.number) RunTutorialStep(step, script, pressedInStep);
}

void Pavlon::RunTutorialStep(const TutorialStep& step, const TutorialScript& script,
                             bool pressedInStep) {
    using Advance = TutorialStep::Advance;
    if (step.advance == Advance::Press) {
        if (UICanvasGroup)
            UICanvasGroup->alpha = std::min(UICanvasGroup->alpha + engine::Time::deltaTime, 1.0f);
        if (pressedInStep) FinishTutorial();
        return;
    }
    if (hand) {
        const bool held = engine::Input::GetMouseButton(kPrimaryButton);
        hand->SetActive(!held);
        hand->localPosition = TutorialHand::Next(step, hand->localPosition, held,
                                                 engine::Time::deltaTime, engine::Time::fixedTime);
    }
    const bool done = step.advance == Advance::CellsMarked
                          ? puzzle.lockedCells && puzzle.lockedCells->empty()
                          : puzzle.activeColor == 1;
    if (!done) return;
    if (const TutorialStep* next = script.Step(step.next)) EnterTutorialStep(*next);
}

void Pavlon::EnterTutorialStep(const TutorialStep& step) {
    Player& player = *Player::player;
    player.tutorial = step.number;
    if (!step.labelKeys.empty() && tutorialLabel) {
        tutorialLabel->text = LabelText(step.labelKeys);
        if (step.finishIfLabelEmpty && tutorialLabel->text.empty()) {
            FinishTutorial();
            return;
        }
    }
    if (step.labelBesideFrameStart && tutorialLabel) {
        SetLowerLeftOffset(*tutorialLabel->gameObject, kLabelBesideFrameStart);
        tutorialLabel->gameObject->localPosition.y = 0;
    }
    if (step.showFrame) Show(tutorialFrame, true);
    if (tutorialFrame) {
        engine::Vector2& size = tutorialFrame->Rect().sizeDelta;
        size.x = step.frameWidth.value_or(size.x);
        size.y = step.frameHeight.value_or(size.y);
    }

    if (step.highlight && GameTutorial) {
        GameTutorial->SetActive(true);
        GameTutorial->Rect().sizeDelta = step.highlight->size;
        GameTutorial->localPosition = step.highlight->position;
        GameTutorial->SetAsLastSibling(); // above the cells, which are built after the layout
    }
    if (step.hideHighlight) Show(GameTutorial, false);
    Apply(step.colourBarHighlight, UITutorial);

    if (step.newCellList || !puzzle.lockedCells) puzzle.lockedCells.emplace();
    for (const TutorialStep::GridCell& c : step.cells)
        puzzle.lockedCells->push_back(c.x + c.y * puzzle.w);

    if (hand) {
        using HandParent = TutorialStep::HandParent;
        if (step.handParent == HandParent::Board) hand->SetParent(gameObject);
        if (step.handParent == HandParent::ColourBar && UITutorial) hand->SetParent(UITutorial);
        if (step.handPosition) hand->localPosition = *step.handPosition;
        if (step.handScale) hand->localScale = {*step.handScale, *step.handScale};
        if (step.showHand) hand->SetActive(true);
        if (step.hideHand) hand->SetActive(false);
        if (hand->Parent() == gameObject) hand->SetAsLastSibling(); // over the highlight
    }
}

void Pavlon::FinishTutorial() {
    engine::UsageStats::Event("tutorial_complete");
    puzzle.lockedCells.reset();
    Player& player = *Player::player;
    player.tutorial = TutorialScript::kFinished;
    player.needSave = true;
    Show(hand, false);
    if (UICanvasGroup) UICanvasGroup->alpha = 1;
    for (engine::GameObject* o : {UITutorial, GameTutorial, tutorialFrame})
        Show(o, false);
}

} // namespace game
