/*
 * Holds the two tutorial scripts as tables of steps and finds a step by its number. A step's next
 * names the number that follows it, so the chain may skip numbers and ends at kFinished. Steps
 * describe changes rather than whole states: what a step leaves at Keep or empty carries on from
 * the steps before it, so editing one step can alter how later ones look. Each table is paired
 * with the volume it is written for and is built once, when first asked for.
 */
#include "game/board/TutorialScript.h"

#include "game/content/GameVolumes.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

using Step = TutorialStep;
using Cells = std::vector<Step::GridCell>;
using Visibility = Step::Visibility;
using HandParent = Step::HandParent;
using Motion = Step::Motion;
using Advance = Step::Advance;

// Both ends are included: Row(4, 0, 3) gives (0, 4), (1, 4), (2, 4) and (3, 4). A start beyond the
// end gives an empty list.
Cells Row(int y, int fromX, int toX) {
    Cells cells;
    for (int x = fromX; x <= toX; ++x)
        cells.push_back({x, y});
    return cells;
}

// Cells run upwards from fromY, as y = 0 is the bottom row, although the hand slides down such a
// column from its top end.
Cells Column(int x, int fromY, int toY) {
    Cells cells;
    for (int y = fromY; y <= toY; ++y)
        cells.push_back({x, y});
    return cells;
}

// Cell (x, y) has its centre at (100x - 450, 100y - 450) in board units, and the highlight boxes
// follow from that: Row(4, 0, 3) spans x from -500 to -100 at y = -50, hence size (400, 100) at
// (-300, -50). Cells and highlight have to be changed together. Step 3 waits for colour 1, and
// UI::TutorialAllowsColor tests for that very number.
std::vector<Step> StandardSteps() {
    // The initialisers have to keep the order in which TutorialStep declares its fields. Step 2
    // adds column 7 from y = 1 because step 1's row already put (7, 0) in the same list, yet its
    // highlight covers the full column. Step 4 gives the hand its board parent and scale 1 again
    // after step 3 moved it to the colour bar at half size. Steps 5 and 7 name no label keys, so
    // the previous text stays.
    return {
        {.number = 1,
         .next = 2,
         .labelKeys = {"help_2"},
         .showFrame = true,
         .highlight = Step::Box{{1000, 100}, {0, -450}},
         .newCellList = true,
         .cells = Row(0, 0, 9),
         .showHand = true,
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{-450, -500},
         .handScale = 1,
         .motion = Motion::SlideRight,
         .motionOrigin = {-450, -500},
         .motionLimit = 500},
        {.number = 2,
         .next = 3,
         .labelKeys = {"help_3"},
         .highlight = Step::Box{{100, 1000}, {250, 0}},
         .cells = Column(7, 1, 9),
         .handPosition = engine::Vector2{320, 500},
         .motion = Motion::SlideDown,
         .motionOrigin = {320, 500},
         .motionLimit = -500},
        {.number = 3,
         .next = 4,
         .labelKeys = {"help_5"},
         .hideHighlight = true,
         .colourBarHighlight = Visibility::Show,
         .handParent = HandParent::ColourBar,
         .handPosition = engine::Vector2{50, -50},
         .handScale = 0.5f,
         .motion = Motion::Bob,
         .motionOrigin = {0, 0},
         .advance = Advance::ColourOneSelected},
        {.number = 4,
         .next = 5,
         .labelKeys = {"help_4"},
         .highlight = Step::Box{{400, 100}, {-300, -50}},
         .colourBarHighlight = Visibility::Hide,
         .cells = Row(4, 0, 3),
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{-450, -100},
         .handScale = 1,
         .motion = Motion::SlideRight,
         .motionOrigin = {-450, -100},
         .motionLimit = 0},
        {.number = 5,
         .next = 6,
         .highlight = Step::Box{{100, 100}, {50, -50}},
         .colourBarHighlight = Visibility::Hide,
         .cells = {{5, 4}},
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{150, -100},
         .handScale = 1,
         .motion = Motion::Bob,
         .motionOrigin = {100, -80}},
        {.number = 6,
         .next = 7,
         .labelKeys = {"help_6"},
         .finishIfLabelEmpty = true,
         .highlight = Step::Box{{100, 400}, {-250, 0}},
         .cells = Column(2, 3, 6),
         .handPosition = engine::Vector2{-200, 100},
         .motion = Motion::SlideDown,
         .motionOrigin = {-200, 100},
         .motionLimit = -300},
        {.number = 7,
         .next = 8,
         .highlight = Step::Box{{100, 100}, {-250, -350}},
         .cells = {{2, 1}},
         .handPosition = engine::Vector2{-200, -400},
         .motion = Motion::Bob,
         .motionOrigin = {-200, -400}},
        {.number = 8,
         .next = TutorialScript::kFinished,
         .labelKeys = {"help_7"},
         .labelBesideFrameStart = true,
         .hideHighlight = true,
         .hideHand = true,
         .advance = Advance::Press},
    };
}

// Step 5 leads straight to number 8, so both scripts end on TutorialScript::kLastStep. The cell
// formula is the same as in the standard script: Row(5, 5, 8) is centred at x = 200, y = 50. Steps
// 4 and 5 mark two separate runs of one row under the same label.
std::vector<Step> SecondGameSteps() {
    return {
        {.number = 1,
         .next = 2,
         .labelKeys = {"help_2"},
         .showFrame = true,
         .highlight = Step::Box{{400, 100}, {0, -450}},
         .newCellList = true,
         .cells = Row(0, 3, 6),
         .showHand = true,
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{-200, -500},
         .handScale = 1,
         .motion = Motion::SlideRight,
         .motionOrigin = {-200, -500},
         .motionLimit = 250},
        // The bar refuses colour 1 here: solving colour 0 moves the board on to it.
        {.number = 2,
         .next = 3,
         .labelKeys = {"help_5"},
         .hideHighlight = true,
         .colourBarHighlight = Visibility::Show,
         .handParent = HandParent::ColourBar,
         .handPosition = engine::Vector2{50, -50},
         .handScale = 0.5f,
         .motion = Motion::Bob,
         .motionOrigin = {0, 0},
         .advance = Advance::ColourOneSelected},
        {.number = 3,
         .next = 4,
         .labelKeys = {"help_3"},
         .frameWidth = 0,
         .frameHeight = 80,
         .highlight = Step::Box{{100, 800}, {250, 0}},
         .cells = Column(7, 1, 8),
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{320, 450},
         .motion = Motion::SlideDown,
         .motionOrigin = {320, 450},
         .motionLimit = -400},
        {.number = 4,
         .next = 5,
         .labelKeys = {"help_4"},
         .frameWidth = 0,
         .frameHeight = 150,
         .highlight = Step::Box{{400, 100}, {-300, 50}},
         .colourBarHighlight = Visibility::Hide,
         .cells = Row(5, 0, 3),
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{-450, 0},
         .handScale = 1,
         .motion = Motion::SlideRight,
         .motionOrigin = {-450, 0},
         .motionLimit = 0},
        {.number = 5,
         .next = 8,
         .labelKeys = {"help_4"},
         .frameWidth = 0,
         .frameHeight = 150,
         .highlight = Step::Box{{400, 100}, {200, 50}},
         .colourBarHighlight = Visibility::Hide,
         .cells = Row(5, 5, 8),
         .handParent = HandParent::Board,
         .handPosition = engine::Vector2{50, 0},
         .handScale = 1,
         .motion = Motion::SlideRight,
         .motionOrigin = {50, 0},
         .motionLimit = 450},
        {.number = 8,
         .next = TutorialScript::kFinished,
         .labelKeys = {"help_7", "helptap"},
         .labelBesideFrameStart = true,
         .frameHeight = 200,
         .hideHighlight = true,
         .hideHand = true,
         .advance = Advance::Press},
    };
}

} // namespace

// The list is taken by value and moved in, so a temporary table is not copied again.
TutorialScript::TutorialScript(int firstVolume, std::vector<TutorialStep> scriptSteps)
    : volume(firstVolume), steps(std::move(scriptSteps)) {}

// The static is built on the first call and lives until the program ends, so step pointers taken
// from it stay valid between frames.
const TutorialScript& TutorialScript::Standard() {
    static const TutorialScript script(kFirstGameVolume, StandardSteps());
    return script;
}

const TutorialScript& TutorialScript::SecondGame() {
    static const TutorialScript script(kSecondGameVolume, SecondGameSteps());
    return script;
}

const TutorialScript& TutorialScript::For(bool secondGame) {
    return secondGame ? SecondGame() : Standard();
}

// Searches by number, since position and number differ: number 8 is at index 5 in the second
// game's script. kNotStarted and kFinished match no step in either table and give null.
const TutorialStep* TutorialScript::Step(int number) const {
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [number](const TutorialStep& s) { return s.number == number; });
    return it == steps.end() ? nullptr : &*it;
}

} // namespace game
