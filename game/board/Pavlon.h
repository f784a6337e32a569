#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/GameColor.h"
#include "game/board/GameState.h"
#include "game/profile/ProfileTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class Text;
class CanvasGroup;
struct PointerEvent;
} // namespace engine
class Cell;
struct TutorialStep;
class TutorialScript;

// The puzzle board: builds a level's colour pages from its picture, turns strokes into judged
// marks, keeps the undo history and the saved board, lays itself out, slides in and out
// between levels and keeps the play clock.
class Pavlon : public engine::Cloneable<Pavlon> {
public:
    // Filled by the screen layout.
    engine::GameObject* field = nullptr;
    engine::GameObject* fieldBackground = nullptr;
    engine::GameObject* cell = nullptr;   // template with the children cover, color, wrong, unused
    engine::GameObject* number = nullptr; // template with a text label and the child cross
    engine::GameObject* back = nullptr;   // template of a clue strip
    engine::Image* background1 = nullptr;
    engine::Image* background2 = nullptr;
    engine::GameObject* coin = nullptr;       // template of a flying coin
    engine::GameObject* coinTarget = nullptr; // where collected coins fly to
    engine::GameObject* hint = nullptr;       // the hint marker, a child of field
    engine::GameObject* counter = nullptr;    // the bubble counting the cells of a drag
    engine::Text* counterLabel = nullptr;
    std::vector<std::shared_ptr<engine::Picture>> covers; // one per tile-cover choice
    engine::GameObject* loadingBar = nullptr;
    engine::GameObject* levelTitle = nullptr;
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* continueRightButton = nullptr;
    engine::GameObject* didYouKnowButton = nullptr;
    engine::GameObject* flare = nullptr;
    std::vector<engine::GameObject*> stars; // the three star icons of a solved level
    // The tutorial's objects.
    engine::Text* tutorialLabel = nullptr;
    engine::GameObject* tutorialFrame = nullptr; // around the explanation
    engine::GameObject* GameTutorial = nullptr;  // highlight on the board
    engine::GameObject* UITutorial = nullptr;    // highlight over the colour bar
    engine::GameObject* hand = nullptr;
    engine::CanvasGroup* UICanvasGroup = nullptr; // over the in-game bar; clear during a tutorial

    static constexpr int off = 0;

    std::vector<engine::Color> colors;
    IntList completeColors = std::make_shared<std::vector<int32_t>>();
    std::vector<GameColor> pages;
    int activeColor = -1;
    int w = 0;
    int h = 0;
    int maxHNums = 0;
    int maxVNums = 0;
    int mistakes = 0;
    std::string levelName;
    float time = 0;
    bool hasChanged = false;
    bool arePlaying = false;
    bool loading = false;
    std::vector<engine::GameObject*> separators;
    int vol = 0;
    int lvl = 0;
    int nextVol = -1;
    int nextLvl = -1;
    float win = 0;
    bool reload = false;
    engine::GameObject* backContainer = nullptr;
    float t = 1; // slide: 0 in place, 1 pushed off to the right
    // Room kept free along each side (x) and along the top and bottom (y) for the bar, in units.
    engine::Vector2 keepClear{0, 0};
    int hard = -1;
    int cover = -1; // tile cover last applied

    // Strokes.
    int mode = 0;        // 0 paint, 1 mark empty; chosen in the bar
    int currentMode = 0; // mode of the stroke in progress
    engine::Vector2 start{-1, -1};
    bool down = false; // a stroke is in progress
    int dir = 0;       // 0 undecided, 1 horizontal, -1 vertical
    bool selectOnUp = false;
    int mistakesOnStart = 0;
    int frame = 0;                                   // stroke counter
    std::optional<std::vector<int32_t>> lockedCells; // when set, only these x + y * w can be marked
    std::vector<GameState> gameState;                // undo history, oldest first

    // A picture given here is built instead of the level's asset (tests, benchmarks).
    engine::Sequence LoadLevel(int v, int l,
                               std::shared_ptr<const engine::Picture> given = nullptr);
    void SelectColor(int id);
    void UpdateField(bool all);
    bool SelectCell(int ccolor, int x, int y, bool update);
    // The grid cell under a position in root units; -1 on an axis outside the grid.
    engine::Vector2 PositionToCell(engine::Vector2 position) const;
    void StoreState(int x, int y);
    void SaveCell(const Cell& c, int x, int y);
    void Undo();
    void Hint();
    int GetColorAt(int x, int y) const;
    void UpdateCover();
    void FinishTutorial();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& data) override;
    void OnPointerMove(const engine::PointerEvent& data) override;
    void OnPointerUp(const engine::PointerEvent& data) override;
    void Reload();
    void LoadNextLevel(int v, int l);
    // Hands the player to the level browser; asks once per profile for a rating.
    void QuitToMenu();
    static engine::Sequence waitThenCallback(float time, std::function<void()> callback);

    // The grid's rectangle on screen in pixels, y upwards: left, bottom, width, height.
    void FieldScreenRect(float& left, float& bottom, float& width, float& height) const;
    // Scale that fits the board and its clues into the screen.
    float Fit() const;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectMap& map) override;
    void AdoptLayout(const engine::Component& before, const engine::Component& after) override;

private:
    void PrepareTutorial();
    void RunTutorial();
    bool OnTutorialLevel() const;
    void RunTutorialStep(const TutorialStep& step, const TutorialScript& script,
                         bool pressedInStep);
    void EnterTutorialStep(const TutorialStep& step);
    void ResetForBuild(int v, int l);
    void ShowBackground(int v, int l);
    void TearDownBoard();
    engine::Sequence BuildPages(const std::vector<engine::Color>& pixels);
    engine::Sequence BuildClues();
    void BuildRowClues(GameColor& page, int j, float ty);
    void BuildColumnClues(GameColor& page, int c, float tx);
    engine::GameObject* EmitNumber(std::vector<Number*>& line, int num, int start, int end,
                                   engine::Vector2 at);
    void BuildStrips();
    void BuildSeparators();
    void ResumeSavedBoard();
    bool HasPaintedCellElsewhere(int page, int x, int y) const;
    GameColor* ActivePage();
    bool ApplyMark(GameColor& page, int x, int y);
    void PaintCell(GameColor& page, int x, int y);
    void CollectCoin(Cell& c);
    void MarkLine(int px, int py);
    void ShowCounter(engine::Vector2 pointerUnits, int count);
    void HideCounter();
    engine::Vector2 CellUnderPointer(const engine::PointerEvent& data) const;
    void RestoreRecord(const GameState& record);
    void RefreshPage(GameColor& page);
    void AutoEmpty(GameColor& page, int x, int y);
    // Places the board and returns the fit it used, which also scales it.
    float LayOut();
    void RunWinSequence();
    void FirstFrameOfWin(int earned);
    void FadeBoardForWin();
    void AttachWinButtons();
    void ChangeLevelAndClock();
    void CrossFadeBackground();

    bool buildRunning = false;
};
