#include "game/board/UI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PointerCursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/board/Colorbutton.h"
#include "game/board/Pavlon.h"
#include "game/board/SymbolLook.h"
#include "game/board/TutorialScript.h"
#include "game/menus/Roads.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"
#include "game/puzzle/Scoring.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/MessageBox.h"
#include "game/windows/Options.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/UndoShop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace game {

namespace {

// Accepts null, so the optional parts of a layout can be passed without a check at each call.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Every press of the bar clicks before it acts.
void OnPress(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->AddListener([action = std::move(action)] {
        AudioManager::Sfx("btn");
        action();
    });
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

std::string UI::ClockText(float seconds) {
    // The fraction is cut, not rounded: 3725.9 shows as 02:05, its 62 minutes wrapping to 2.
    const long whole = static_cast<long>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60 % 60, whole % 60);
    return text;
}

bool UI::TutorialAllowsColor(int tutorial, int id) {
    if (tutorial == TutorialProgress::kFinished) return true;
    if (tutorial > TutorialScript::kColourChoiceStep) return false;
    return id == 0 || (id == 1 && tutorial == TutorialScript::kColourChoiceStep);
}

void UI::Start() {
    if (Roads::BrowserInFront()) t = 1;
    AttachHandlers();
}

void UI::AttachHandlers() {
    Pavlon* board = pavlon;
    OnPress(addCoins, [] {
        if (Bank::wnd) Bank::wnd->Show();
    });
    OnPress(replay, [board] {
        if (MessageBox::wnd)
            MessageBox::wnd->Show(
                "restart", [board] { board->Reload(); }, "yes", "no", true);
    });
    OnPress(settings, [] {
        if (Options::wnd) Options::wnd->Show();
    });
    OnPress(undo, [this] { Undo(); });
    OnPress(hint, [this] { Hint(); });
    OnPress(back, [this] { Roads::BackFromLevel(*this); });
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            OnPress(buttons[i]->button, [this, i] { SelectColor(static_cast<int>(i)); });
}

// The undo count is only tested here, whereas Hint takes one off itself before it calls the board.
void UI::Undo() {
    if (!pavlon->arePlaying) return;
    if (Player::player->undos <= 0) {
        if (UndoShop::wnd) UndoShop::wnd->Show();
        return;
    }
    pavlon->Undo();
}

void UI::Hint() {
    Player& player = *Player::player;
    if (player.hints <= 0) {
        if (HintShop::wnd) HintShop::wnd->Show();
        return;
    }
    player.hints -= 1;
    // Changes to the player record made in this class that need saving raise this flag.
    player.needSave = true;
    pavlon->Hint();
}

void UI::Update() {
    UpdateLives();
    if (activeColor != pavlon->puzzle.activeColor || loading != pavlon->loading)
        NoticeBoardChange();
    FollowSymbolsOption();
    ShowCounters();
    Fade();
    ShowBoardLabels();
    Slide();
    ShowModePointer();
}

void UI::OnDestroy() {
    if (pointerShown) engine::PointerCursor::Restore();
    pointerShown = false;
}

void UI::NoticeBoardChange() {
    if (loading) pavlon->puzzle.activeColor = Player::player->clr;
    activeColor = pavlon->puzzle.activeColor;
    SelectColor(activeColor == -1 ? 0 : activeColor);
    loading = pavlon->loading;
    SelectPavlonMode(0);
    AttachModeHandlers();
}

void UI::AttachModeHandlers() {
    for (size_t i = 0; i < mode.size(); ++i) {
        if (!mode[i]) continue;
        // This runs again at each board change; without the removal, listeners would pile up and
        // one press would click and act several times.
        mode[i]->RemoveAllListeners();
        OnPress(mode[i], [this, i] { SelectPavlonMode(static_cast<int>(i)); });
    }
}

void UI::ShowCounters() {
    const Player& player = *Player::player;
    SetText(hintLabel, std::to_string(player.hints));
    Show(addMoreHints, player.hints <= 0);
    SetText(coinsCount, std::to_string(player.gold));
    SetText(undoCount, std::to_string(player.undos));
}

void UI::Fade() {
    if (!canvasGroup) return;
    if (AllColorsComplete()) {
        // A fully visible bar takes one second to vanish. The call below selects nothing at this
        // point: with all colours complete, SelectColor just switches the buttons to their done
        // marks.
        canvasGroup->alpha = std::clamp(canvasGroup->alpha - engine::Time::deltaTime, 0.0f, 1.0f);
        SelectColor(0);
    } else {
        // Follows the slide: t = 0.25 gives an alpha of 0.75.
        canvasGroup->alpha = 1 - t;
    }
    // A faded bar is out of play: presses reach what lies behind it.
    canvasGroup->blocksRaycasts = canvasGroup->alpha > 0;
}

void UI::ShowBoardLabels() {
    SetText(time, ClockText(pavlon->time));
    // The clock shows whole seconds: the next one is due when its second begins.
    engine::Engine::RequestFrameIn(1 - (pavlon->time - std::floor(pavlon->time)));
    SetText(mistakes, std::to_string(pavlon->puzzle.mistakes));
    SetText(size, std::to_string(pavlon->puzzle.w) + "x" + std::to_string(pavlon->puzzle.h));
    SetText(colorsLeft,
            std::to_string(ColorCount() - static_cast<int>(pavlon->puzzle.completeColors->size())));
}

// The board leaves play behind the level browser, a window, while it is built and once it is
// solved: the pointer is the system's own there.
void UI::ShowModePointer() {
    const Player& player = *Player::player;
    const bool inPlay =
        !Roads::BrowserInFront() && !player.pause && !pavlon->loading && !AllColorsComplete();
    const size_t m = static_cast<size_t>(pavlon->stroke.mode);
    const ModePointer* wanted =
        inPlay && m < modePointers.size() && modePointers[m].art ? &modePointers[m] : nullptr;
    if (wanted) {
        engine::PointerCursor::Show(wanted->art, wanted->hotSpot, kPointerSize);
        pointerShown = true;
    } else if (pointerShown) {
        engine::PointerCursor::Restore();
        pointerShown = false;
    }
}

void UI::Slide() {
    const float dt = engine::Time::deltaTime;
    t = Roads::BrowserInFront() ? std::min(t + dt, 1.0f) : std::max(t - dt, 0.0f);
}

void UI::SelectColor(int id) {
    Player& player = *Player::player;
    if (!TutorialAllowsColor(player.tutorial, id)) return;
    if (AllColorsComplete()) {
        DrawButtons(id); // every colour's button shows its tick
        return;
    }
    if (id < 0 || id >= ColorCount() || IsComplete(id)) return;
    // A level being built keeps the colour saved with its board until the build restores it.
    if (!pavlon->loading) {
        player.clr = id;
        player.needSave = true;
    }
    DrawButtons(id);
    if (!pavlon->loading) pavlon->SelectColor(id);
}

void UI::FollowSymbolsOption() {
    const bool on = ColorSymbolsSetting::On(*Player::player);
    if (on == symbolsShown) return;
    symbolsShown = on;
    DrawButtons(activeColor);
}

void UI::DrawButtons(int selected) {
    for (int b = 0; b < static_cast<int>(buttons.size()); ++b) {
        Colorbutton& button = *buttons[static_cast<size_t>(b)];
        const bool exists = b < ColorCount();
        if (button.color) {
            if (exists) button.color->color = pavlon->colors[static_cast<size_t>(b)];
            Show(button.color->gameObject, exists);
        }
        const bool complete = exists && IsComplete(b);
        Show(button.active, exists && !complete && b == selected);
        Show(button.done, complete);
        Show(button.padlock, !exists);
        // A solved colour's tick takes the place of its symbol.
        if (button.symbol) {
            const bool symbol = exists && symbolsShown && !complete;
            if (symbol)
                button.symbol->color =
                    SymbolLook::InkOn(pavlon->puzzle.palette[static_cast<size_t>(b)]);
            Show(button.symbol->gameObject, symbol);
        }
    }
}

void UI::SelectPavlonMode(int id) {
    if (id < 0 || id >= static_cast<int>(mode.size())) return;
    for (engine::Button* m : mode)
        if (m) Show(m->gameObject, true);
    if (mode[static_cast<size_t>(id)]) Show(mode[static_cast<size_t>(id)]->gameObject, false);
    for (engine::GameObject* marker : modeSelected)
        Show(marker, false);
    pavlon->stroke.mode = static_cast<game::MarkMode>(id);
    if (static_cast<size_t>(id) < modeSelected.size())
        Show(modeSelected[static_cast<size_t>(id)], true);
    for (size_t i = 0; i < counterMarks.size(); ++i)
        Show(counterMarks[i], static_cast<int>(i) == id);
}

void UI::UpdateLives() {
    const Player& player = *Player::player;
    // Hearts go out from the end of the list: with three lives and one used up, hearts 0 and 1
    // stay lit.
    for (size_t i = 0; i < hearts.size(); ++i)
        Show(hearts[i], static_cast<int>(i) + 1 <= game::kLives - player.depletedLifes);
    // Shown once: an open revive window is never opened again over itself.
    if (!player.pause && player.depletedLifes > game::kLives - 1 && OutOfLives::wnd &&
        !OutOfLives::wnd->IsShown()) {
        Pavlon* board = pavlon;
        OutOfLives::wnd->Show([board] { board->Reload(); });
    }
}

int UI::ColorCount() const {
    return static_cast<int>(pavlon->colors.size());
}

bool UI::IsComplete(int id) const {
    const std::vector<int32_t>& done = *pavlon->puzzle.completeColors;
    return std::find(done.begin(), done.end(), id) != done.end();
}

bool UI::AllColorsComplete() const {
    return ColorCount() > 0 &&
           static_cast<int>(pavlon->puzzle.completeColors->size()) == ColorCount();
}

} // namespace game
