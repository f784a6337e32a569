#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Picture;
class Text;
} // namespace engine

namespace game {

class Colorbutton;
class Pavlon;

// The in-game bar: colour and marking-mode buttons, lives, counters and the buttons that
// restart, hint, undo, open the options or the shops and go back. It reads the board and the
// player record every frame and hands the player's presses on to them.
class UI : public engine::Cloneable<UI> {
public:
    // Filled by the screen layout.
    Pavlon* pavlon = nullptr;
    std::vector<Colorbutton*> buttons; // six colour buttons
    engine::Text* size = nullptr;
    engine::Text* colorsLeft = nullptr;
    engine::Text* mistakes = nullptr;
    engine::Text* time = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Text* undoCount = nullptr;
    engine::Text* coinsCount = nullptr;
    engine::Button* replay = nullptr;
    engine::Button* hint = nullptr;
    engine::Button* back = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* undo = nullptr;
    engine::Button* addCoins = nullptr;
    std::vector<engine::Button*> mode;             // one per marking mode
    std::vector<engine::GameObject*> modeSelected; // shown in place of the chosen mode's button
    engine::GameObject* addMoreHints = nullptr;    // shown when no hints are left
    std::vector<engine::GameObject*> hearts;       // one per life
    engine::GameObject* topUI = nullptr;           // moved down on tall screens
    engine::CanvasGroup* canvasGroup = nullptr;    // the bar's own fade
    // One per marking mode, so that a mode that turns strokes round cannot go unnoticed: the
    // mark the drag counter bubble shows while it is chosen, and the pointer's picture while it
    // is chosen and the board is in play (none: the bubble and the pointer as they are).
    struct ModePointer {
        std::shared_ptr<engine::Picture> art;
        engine::Vector2 hotSpot; // the pixel of the art that points, from its top left
    };
    std::vector<engine::GameObject*> counterMarks;
    std::vector<ModePointer> modePointers;

    static constexpr float kTallRatio = 0.6f; // width / height below this is a tall screen
    static constexpr float kTallDrop = 100;   // clear of a tall phone's status bar
    static constexpr int kPointerSize = 32;   // pixels, the size of a system pointer

    float t = 0;         // 0 shown, 1 hidden behind the level browser
    int activeColor = 0; // the board's colour as last seen; differs from the board's -1 at first
    bool loading = false;

    void SelectColor(int id);
    void SelectPavlonMode(int id);
    void UpdateLives();

    // The play clock as minutes and seconds; the hours are dropped.
    static std::string ClockText(float seconds);
    // While a tutorial runs only colour 0 may be chosen, and colour 1 at its third step.
    static bool TutorialAllowsColor(int tutorial, int id);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(pavlon, buttons, size, colorsLeft, mistakes, time, hintLabel, undoCount, coinsCount,
              replay, hint, back, settings, undo, addCoins, mode, modeSelected, counterMarks,
              hearts, addMoreHints, topUI, canvasGroup);
    }

private:
    void AttachHandlers();
    void NoticeBoardChange();
    void AttachModeHandlers();
    void ShowCounters();
    void Fade();
    void ShowBoardLabels();
    void Slide();
    void ShowModePointer();
    void DrawButtons(int selected);
    void FollowSymbolsOption();
    void Hint();
    void Undo();
    int ColorCount() const;
    bool IsComplete(int id) const;
    bool AllColorsComplete() const;

    bool pointerShown = false; // the bar put a mode's picture on the pointer
    bool symbolsShown = false; // the colour buttons carry their colours' symbols
};

} // namespace game
