#include "game/board/SolveTimeText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Unlike the bar's clock, the win screen keeps the hours of a long solve.
TEST(SolveTimeText, ShowsMinutesAndSecondsAndTheHoursOnceThereAreAny) {
    struct Case {
        int seconds;
        std::string shown;
    };
    const std::vector<Case> cases{{0, "00:00"},        {59, "00:59"},     {61, "01:01"},
                                  {3599, "59:59"},     {3600, "1:00:00"}, {3725, "1:02:05"},
                                  {36061, "10:01:01"}, {-3, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::SolveTimeText(c.seconds), c.shown) << c.seconds;
}

} // namespace
