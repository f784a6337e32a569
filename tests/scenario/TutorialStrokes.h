#pragma once

#include <string>
#include <vector>

// The strokes that play the first game's tutorial from a new profile, as a player would.

// One stroke of a script and the state it should leave.
struct Action {
    std::string commands;
    int step;        // the tutorial step afterwards
    int activeColor; // the board's colour afterwards
};

// The standard tutorial, step by step, up to its last explanation.
inline const std::vector<Action> kStandard = {
    {"dump /dev/null\n", 1, 0},
    {"cell 5 5\ndrag 1 1 1 6\n", 1, 0}, // outside the highlight:
                                        // nothing
    {"click UI/buttons/1\n", 1, 0},     // refused in step 1
    {"drag 0 0 9 0\n", 2, 0},
    {"click UI/buttons/1\n", 2, 0}, // refused in step 2
    {"drag 7 1 7 9\n", 3, 0},
    {"click UI/buttons/1\n", 4, 1},
    {"drag 0 4 3 4\n", 5, 1},
    {"cell 5 4\n", 6, 1},
    {"drag 2 3 2 6\n", 7, 1},
    {"cell 2 1\n", 8, 1},
};

// The second game's tutorial, up to its last explanation.
inline const std::vector<Action> kSecondGame = {
    {"dump /dev/null\n", 1, 0}, {"click UI/buttons/1\n", 1, 0}, {"drag 3 0 6 0\n", 3, 1},
    {"drag 7 1 7 8\n", 4, 1},   {"drag 0 5 3 5\n", 5, 1},       {"drag 5 5 8 5\n", 8, 1},
};

// Every stroke of a tutorial and the press that ends it, from the first frame the board is in
// place.
inline std::string FinishTutorial(const std::vector<Action>& tutorial = kStandard) {
    std::string strokes;
    for (const Action& a : tutorial)
        strokes += a.commands + "frames 2\n";
    return strokes + "tap 360 1200\nframes 2\n";
}
