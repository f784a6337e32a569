#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/BoardZoom.h"
#include "game/board/GameColor.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Stroke.h"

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

namespace game {

struct TutorialStep;
class TutorialScript;

// The puzzle board on the screen. The rules and the state of the puzzle are its `puzzle`'s, the
// stroke in progress its `stroke`'s; Pavlon builds a level's puzzle and its objects from the
// picture, turns the player's pointer into strokes, plays what each mark did, draws what the
// puzzle holds, writes the player record's saved board, lays itself out, slides in and out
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
    // One per colour symbol, in the order of game::kColorSymbols.
    std::vector<std::shared_ptr<engine::Picture>> symbols;
    engine::GameObject* loadingBar = nullptr;
    engine::GameObject* levelTitle = nullptr;
    engine::Text* levelTime = nullptr;     // the time the solve took, on the win screen
    engine::Text* levelMistakes = nullptr; // its mistakes
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* continueRightButton = nullptr;
    engine::GameObject* didYouKnowButton = nullptr;
    engine::GameObject* flare = nullptr;
    float flareStepsPerSecond = 0;          // the flare's turn; see engine::SteppedTurn
    std::vector<engine::GameObject*> stars; // the three star icons of a solved level
    // The tutorial's objects.
    engine::Text* tutorialLabel = nullptr;
    engine::GameObject* tutorialFrame = nullptr; // around the explanation
    engine::GameObject* GameTutorial = nullptr;  // highlight on the board
    engine::GameObject* UITutorial = nullptr;    // highlight over the colour bar
    engine::GameObject* hand = nullptr;
    engine::CanvasGroup* UICanvasGroup = nullptr; // over the in-game bar; clear during a tutorial

    static constexpr int off = 0;

    Board puzzle;  // the pages, clues, mistakes, undo history and solved colours
    Stroke stroke; // the stroke in progress and the marking mode chosen in the bar

    std::vector<engine::Color> colors;  // the board's palette, for drawing
    std::vector<GameColor> pageObjects; // the objects of each page, in page order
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
    int cover = -1;                            // tile cover last applied
    BoardZoom boardZoom;                       // the player's zoom and pan
    BoardZoom::Placement placement;            // where the last layout put the board
    engine::GameObject* rowClues = nullptr;    // in backContainer: the row clues and strips
    engine::GameObject* columnClues = nullptr; // ... the column clues and strips

    // A picture given here is built instead of the level's asset (tests, benchmarks).
    engine::Sequence LoadLevel(int v, int l,
                               std::shared_ptr<const engine::Picture> given = nullptr);
    // These run the puzzle's rule of the same name with the player's part, then draw.
    void SelectColor(int id);
    void UpdateField(bool all);
    bool SelectCell(int ccolor, int x, int y, bool update);
    // The grid cell under a position in root units; -1 on an axis outside the grid.
    engine::Vector2 PositionToCell(engine::Vector2 position) const;
    void Undo();
    void Hint();
    void UpdateCover();
    // The colour symbols follow the player's option.
    void UpdateSymbols();
    void FinishTutorial();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& data) override;
    void OnPointerMove(const engine::PointerEvent& data) override;
    void OnPointerUp(const engine::PointerEvent& data) override;
    // A second finger landed: the stroke is taken back, its mistakes still count.
    void OnPointerCancel(const engine::PointerEvent& data) override;
    bool HandlesWheel() const override { return true; }
    void OnWheel(const engine::PointerEvent& data, float notches) override;
    bool HandlesPinch() const override { return true; }
    void OnPinch(const engine::PointerEvent& data, float scale, engine::Vector2 pan) override;
    void Reload();
    void LoadNextLevel(int v, int l);
    // A level is being played and not yet won: opening another gives it up.
    bool LevelInProgress() const;
    // Hands the player to the level browser (see Roads::LevelToBrowser).
    void QuitToMenu();

    // The grid's rectangle on screen in pixels, y upwards: left, bottom, width, height.
    void FieldScreenRect(float& left, float& bottom, float& width, float& height) const;
    // Scale that fits the board and its clues into the screen.
    float Fit() const;
    BoardShape Shape() const;
    BoardZoom::Frame ZoomFrame(float fit) const;

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(field, fieldBackground, cell, number, back, coin, coinTarget, hint, counter,
              loadingBar, levelTitle, continueButton, continueRightButton, didYouKnowButton, flare,
              tutorialFrame, GameTutorial, UITutorial, hand, background1, background2, counterLabel,
              levelTime, levelMistakes, tutorialLabel, UICanvasGroup, stars, separators,
              backContainer, rowClues, columnClues, rowBand, columnBand, cornerBand);
    }
    void AdoptLayout(const engine::Component& before, const engine::Component& after) override;

private:
    void PrepareTutorial();
    void RunTutorial();
    bool OnTutorialLevel() const;
    bool TutorialAwaitsStart() const;
    void RunTutorialStep(const TutorialStep& step, const TutorialScript& script,
                         bool pressedInStep);
    void EnterTutorialStep(const TutorialStep& step);
    void ResetForBuild(int v, int l);
    void ShowBackground(int v, int l);
    void TearDownBoard();
    engine::Sequence BuildPages(const game::ColorGrid& grid);
    engine::Sequence BuildClues(const game::ColorGrid& grid);
    void PlaceRowClues(size_t k, float ty);
    void PlaceColumnClues(size_t k, float tx);
    engine::GameObject* EmitNumber(engine::GameObject* parent, std::vector<Number*>& line, int num,
                                   engine::Vector2 at);
    void BuildStrips();
    void BuildSeparators();
    void ResumeSavedBoard();
    game::MarkContext PlayerContext() const;
    // Plays what the marks did (sounds, coins), writes them and the saved board's counters
    // into the player record, then draws.
    void Play(const std::vector<game::MarkResult>& marks);
    void KeepInSavedBoard(const game::SavedCell& cell);
    void KeepInSavedBoard(const std::vector<game::SavedCell>& cells);
    // The player record's part of the saved board: which level, its counters and its colours.
    void SaveCounters();
    void FlyCoin(game::GridCell at);
    void Redraw();
    void ShowCounter(engine::Vector2 pointerUnits, int count);
    void HideCounter();
    game::GridCell CellUnderPointer(const engine::PointerEvent& data) const;
    // Places the board and returns the fit it used, which also scales it.
    float LayOut();
    bool MayZoom() const;
    bool StartsPan(const engine::PointerEvent& data);
    void PanTo(engine::Vector2 position);
    void TappedOffTheCells(engine::Vector2 position);
    void BuildZoomLayers();
    void ShowZoomLayers();
    void EndStroke();
    void RunWinSequence();
    void FirstFrameOfWin(int earned);
    void FadeBoardForWin();
    void RevealWinDisplay();
    void AttachWinButtons();
    void ChangeLevelAndClock();
    void CrossFadeBackground();

    bool buildRunning = false;
    bool panning = false;
    engine::Vector2 panFrom;
    engine::Vector2 pressedBoardAt; // where the board stood when the stroke began
    float lastTapTime = -1;
    engine::Vector2 lastTapAt;
    bool zoomLayersShown = false;
    engine::GameObject* rowBand = nullptr; // the backdrops of the clue areas while zoomed
    engine::GameObject* columnBand = nullptr;
    engine::GameObject* cornerBand = nullptr;
    int shownSelections = 0;      // the board's selections that the pages' objects show
    bool symbolsOnStrips = false; // the clue strips have a last slot, with the page's symbol
};

} // namespace game
