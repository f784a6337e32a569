/*
 * Splits a count of seconds into clock fields, with a negative count taken as zero: 7384 gives
 * 2:03:04 and 125 gives 02:05.
 */
#include "game/board/SolveTimeText.h"

#include <algorithm>
#include <cstdio>

namespace game {

std::string SolveTimeText(int seconds) {
    const int whole = std::max(seconds, 0);
    const int hours = whole / 3600;
    const int minutes = whole / 60 % 60;
    char text[24];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, whole % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, whole % 60);
    return text;
}

} // namespace game
