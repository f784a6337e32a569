// The solved level: stars, the record, the title and the buttons that lead on.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SteppedTurn.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/board/Cell.h"
#include "game/board/ObjectLooks.h"
#include "game/board/Pavlon.h"
#include "game/board/RootSpace.h"
#include "game/board/SolveTimeText.h"
#include "game/content/GameVolumes.h"
#include "game/content/LevelNames.h"
#include "game/content/LocalizedString.h"
#include "game/menus/Roads.h"
#include "game/pictures/LevelPictures.h"
#include "game/profile/Player.h"
#include "game/puzzle/Scoring.h"
#include "game/windows/DidYouKnow.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game {

namespace {

// The rectangles in which an object and its children draw something.
std::vector<LayoutBox> DrawnBoxes(const engine::GameObject& object) {
    std::vector<engine::Graphic*> graphics;
    object.GetComponentsInChildren(graphics);
    std::vector<LayoutBox> boxes;
    // Looks at the graphic's own colour and not at the alpha of a CanvasGroup. RevealWinDisplay
    // depends on this: a part it holds at group alpha 0 must still report the space it would take.
    for (const engine::Graphic* graphic : graphics)
        if (graphic->color.a > 0) boxes.push_back(RootSpace::BoxOf(*graphic->gameObject));
    return boxes;
}

// An empty list on either side gives false.
bool AnyOverlap(const std::vector<LayoutBox>& these, const std::vector<LayoutBox>& those) {
    return std::any_of(these.begin(), these.end(), [&](const LayoutBox& box) {
        return std::any_of(those.begin(), those.end(),
                           [&](const LayoutBox& other) { return box.Overlaps(other); });
    });
}

// A missing object, or one without a Button, is passed over silently, so layouts may leave out
// some of the buttons.
void OnClick(engine::GameObject* object, std::function<void()> handler) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>())
        button->AddListener(std::move(handler));
}

} // namespace

void Pavlon::RunWinSequence() {
    const float slide = engine::Scene::ScreenSize().y * t;
    if (flare) flare->localPosition = gameObject->localPosition;
    if (continueButton) continueButton->localPosition = {slide, 80};
    if (continueRightButton) continueRightButton->localPosition = {slide + 250, 80};
    if (didYouKnowButton) didYouKnowButton->localPosition = {slide - 250, 80};
    if (levelTitle) levelTitle->localPosition = {slide, -100};

    const int earned = game::StarsFor(puzzle.mistakes);
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetActive(static_cast<int>(i) < earned);
    if (win == 0) FirstFrameOfWin(earned);

    win = std::min(win + 0.7f * engine::Time::deltaTime, 1.0f);
    SetGroupAlpha(backContainer, 1 - win);
    SetGroupAlpha(fieldBackground, 1 - win);
    FadeBoardForWin();
    if (flare) {
        SetImageColor(flare, {1, 1, 1, 0.6f * win});
        constexpr float kFlarePeriod = 45; // its rays come in eight alike pairs
        flare->localRotation =
            -engine::SteppedTurn(engine::Time::fixedTime, 30, kFlarePeriod, flareStepsPerSecond);
    }
}

void Pavlon::FirstFrameOfWin(int earned) {
    Player& player = *Player::player;
    const std::string id = LevelNames::LevelId(vol, lvl);
    if (!player.GetLevelStats(id)) {
        engine::UsageStats::Event("level_complete", {{"level", std::to_string(10 * vol + lvl)}});
        if (IsFirstGameFirstLevel(vol, lvl)) engine::UsageStats::Event("level_1_complete");
    }
    if (levelTitle)
        if (auto* label = levelTitle->GetComponentInChildren<engine::Text>(true))
            label->text = LevelPictures::Title(vol, lvl);
    const auto seconds = static_cast<int32_t>(time);
    player.LevelComplete(id, earned, seconds, puzzle.mistakes);
    if (levelTime) levelTime->text = SolveTimeText(seconds);
    if (levelMistakes) levelMistakes->text = std::to_string(puzzle.mistakes);
    AudioManager::Sfx("win");
    if (levelTitle) levelTitle->SetActive(true);
    if (flare) flare->SetActive(true);
    const bool hasFact = !LocalizedString::Localize(LevelNames::FactKey(vol, lvl), true).empty();
    if (continueButton) continueButton->SetActive(!hasFact);
    if (continueRightButton) continueRightButton->SetActive(hasFact);
    if (didYouKnowButton) didYouKnowButton->SetActive(hasFact);
}

// The win display comes in at the pace of the win, but each part only once it is clear of
// the shrinking grid and of the bar fading out, and then over half a second: nothing of it is
// drawn over them while the board fades. A part still covered when the win ends comes in then.
void Pavlon::RevealWinDisplay() {
    constexpr float kRevealPerSecond = 2;
    std::vector<LayoutBox> taken;
    // Once win is 1 the list stays empty, so nothing counts as covered and the remaining parts may
    // come in.
    if (win < 1) {
        taken.push_back(RootSpace::BoxOf(*field));
        if (UICanvasGroup && engine::CanvasGroup::AlphaOf(*UICanvasGroup->gameObject) > 0) {
            const std::vector<LayoutBox> bar = DrawnBoxes(*UICanvasGroup->gameObject);
            taken.insert(taken.end(), bar.begin(), bar.end());
        }
    }
    for (engine::GameObject* shown :
         {continueButton, didYouKnowButton, continueRightButton, levelTitle}) {
        if (!shown || !shown->ActiveSelf()) continue;
        auto* group = shown->GetComponent<engine::CanvasGroup>();
        if (!group) continue;
        const bool clear = !AnyOverlap(DrawnBoxes(*shown), taken);
        // The alpha grows by 2 per second but not beyond win: at win 0.7, an alpha of 0.4 becomes
        // 0.432 after 0.016 seconds. A part that becomes covered again drops to 0 and starts over.
        group->alpha =
            clear ? std::min(win, group->alpha + kRevealPerSecond * engine::Time::deltaTime) : 0;
        // A part not yet drawn takes no presses.
        group->blocksRaycasts = group->alpha > 0;
    }
}

void Pavlon::FadeBoardForWin() {
    const GameColor* page = nullptr;
    for (const GameColor& p : pageObjects)
        if (p.clr == puzzle.activeColor) page = &p;
    if (!page) return;
    const float fade = 1 - win;
    SetImageColor(field, {1, 1, 1, fade});
    if (auto* grid = field->GetComponent<engine::GridLines>()) grid->color.a = fade;
    for (engine::GameObject* line : separators)
        SetImageColor(line, {0, 0, 0, fade * 0.5f});
    for (const Cell* c : page->field) {
        SetImageColor(c->unused, {1, 1, 1, fade});
        SetImageColor(c->wrong, {1, 1, 1, fade});
    }
}

void Pavlon::QuitToMenu() {
    Roads::LevelToBrowser(vol, lvl);
}

void Pavlon::AttachWinButtons() {
    OnClick(continueButton, [this] { Roads::ContinueAfterWin(*this, vol, lvl); });
    OnClick(continueRightButton, [this] {
        AudioManager::Sfx("btn");
        QuitToMenu();
    });
    OnClick(didYouKnowButton, [this] {
        AudioManager::Sfx("btn");
        if (DidYouKnow::wnd)
            DidYouKnow::wnd->Show(LocalizedString::Localize(LevelNames::FactKey(vol, lvl), false));
    });
}

} // namespace game
