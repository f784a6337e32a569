#pragma once

#include <vector>

namespace game {

// A maximal stretch of one colour along a row or column: its length and the indices of its
// first and last cell along the line.
struct Run {
    int length = 0;
    int start = 0;
    int end = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

// The runs along count cells, in increasing index; isColour(i) says whether cell i belongs.
template <typename IsColour> std::vector<Run> RunsAlong(int count, IsColour isColour) {
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i) {
        if (!isColour(i)) continue;
        if (runs.empty() || runs.back().end != i - 1) runs.push_back({0, i, i});
        runs.back().end = i;
        ++runs.back().length;
    }
    return runs;
}

} // namespace game
