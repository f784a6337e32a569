#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One step of a tutorial script: what changes once as it begins, how the hand moves while it
// lasts and what ends it. Positions and sizes are in board units (a cell is 100, the origin is
// the board's centre), except the hand's, which are relative to its parent.
struct TutorialStep {
    struct GridCell {
        int x = 0;
        int y = 0;
    };
    struct Box {
        engine::Vector2 size{};
        engine::Vector2 position{};
    };
    enum class Visibility { Keep, Show, Hide };
    enum class HandParent { Keep, Board, ColourBar };
    enum class Motion { None, SlideRight, SlideDown, Bob };
    enum class Advance { CellsMarked, ColourOneSelected, Press };

    int number = 0;
    int next = 0;

    // The label: the texts of these keys joined by a blank; none leaves it as it is.
    std::vector<std::string> labelKeys{};
    bool finishIfLabelEmpty = false;
    bool labelBesideFrameStart = false; // moved right of the frame's start, centred in height
    bool showFrame = false;
    std::optional<float> frameWidth{}; // the frame's layout size; none keeps that component
    std::optional<float> frameHeight{};

    std::optional<Box> highlight{}; // shows the board's highlight there
    bool hideHighlight = false;
    Visibility colourBarHighlight = Visibility::Keep;

    bool newCellList = false;      // the markable cells start from an empty list
    std::vector<GridCell> cells{}; // added to the markable cells, in this order

    bool showHand = false;
    bool hideHand = false;
    HandParent handParent = HandParent::Keep;
    std::optional<engine::Vector2> handPosition{};
    std::optional<float> handScale{};

    Motion motion = Motion::None;
    engine::Vector2 motionOrigin{}; // the slide's start, or the bob's centre
    float motionLimit = 0;          // where a slide starts again

    Advance advance = Advance::CellsMarked;
};

} // namespace game
