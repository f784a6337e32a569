#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const PixelRect kScreen{0, 0, 200, 100};

// Takes edges in pixels with y down, while the corners run from the lower left counter-clockwise.
DrawCommand Quad(float left, float top, float right, float bottom, Color tint = Color::White()) {
    DrawCommand quad;
    quad.corners[0] = {left, bottom};
    quad.corners[1] = {right, bottom};
    quad.corners[2] = {right, top};
    quad.corners[3] = {left, top};
    quad.tint = tint;
    return quad;
}

DrawCommand Push(PixelRect clip) {
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.clip = clip;
    return push;
}

DrawCommand Pop() {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    return pop;
}

DrawList List(std::vector<DrawCommand> commands, Color background = Color::Black()) {
    DrawList list;
    list.background = background;
    list.commands = std::move(commands);
    return list;
}

TEST(ChangedArea, CoversWhatDiffersAndNothingElse) {
    const Color red{1, 0, 0, 1};
    const DrawCommand backdrop = Quad(0, 0, 200, 100), clock = Quad(10, 10, 30, 20),
                      badge = Quad(150, 60, 170, 80);
    const DrawList before = List({backdrop, clock, badge});
    struct Case {
        const char* what;
        DrawList after;
        PixelRect expected;
    };
    // A changed quad counts with one pixel more on each side: 10 to 30 across and 10 to 20 down
    // become {9, 9, 22, 12}. A moved quad counts where it was and where it is, so 9 to 61 across
    // is 52 wide. Taking the clock out shifts the badge forward in the list, yet the badge does
    // not count as changed. Two distant changes give one rectangle around both.
    const Case cases[] = {
        {"the same frame", before, {}},
        {"one quad retinted", List({backdrop, Quad(10, 10, 30, 20, red), badge}), {9, 9, 22, 12}},
        {"one quad moved", List({backdrop, Quad(40, 10, 60, 20), badge}), {9, 9, 52, 12}},
        {"a quad added at the end",
         List({backdrop, clock, badge, Quad(100, 40, 110, 50)}),
         {99, 39, 12, 12}},
        {"a quad taken out", List({backdrop, badge}), {9, 9, 22, 12}},
        {"two far apart",
         List({backdrop, Quad(10, 10, 30, 20, red), Quad(150, 60, 170, 80, red)}),
         {9, 9, 162, 72}},
        {"the background", List({backdrop, clock, badge}, red), kScreen},
        {"off the screen", List({backdrop, clock, badge, Quad(300, 300, 310, 310)}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangedArea(before, c.after, kScreen), c.expected) << c.what;
}

TEST(ChangedArea, LimitsCountWhereTheyChange) {
    const DrawCommand content = Quad(0, 0, 200, 100);
    const DrawList clipped = List({Push({20, 20, 40, 30}), content, Pop()});
    struct Case {
        const char* what;
        DrawList before, after;
        PixelRect expected;
    };
    // A clip cuts the area without the extra pixel. Moving it counts both places: 20 to 60 and 100
    // to 140 make a width of 120. Nested clips intersect: the inner one leaves 40 to 50 across
    // before and 30 to 50 after, so the area is 20 wide and 10 high.
    const Case cases[] = {
        {"content changed within a limit",
         clipped,
         List({Push({20, 20, 40, 30}), Quad(0, 0, 200, 100, {0, 1, 0, 1}), Pop()}),
         {20, 20, 40, 30}},
        {"the limit moved, the same content",
         clipped,
         List({Push({100, 20, 40, 30}), content, Pop()}),
         {20, 20, 120, 30}},
        {"the limit lifted", clipped, List({content}), kScreen},
        {"a limit within a limit",
         List({Push({0, 0, 50, 50}), Push({40, 40, 100, 100}), Pop(), Pop()}),
         List({Push({0, 0, 50, 50}), Push({30, 40, 100, 100}), Pop(), Pop()}),
         {30, 40, 20, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangedArea(c.before, c.after, kScreen), c.expected) << c.what;
}

// What an opaque cover hides in the part drawn is not drawn: a flat quad of opaque colour,
// upright, outside any limit and over all of the part.
TEST(FirstSeen, IsTheLastOpaqueCoverOfThePart) {
    const PixelRect part{10, 10, 50, 30};
    const DrawCommand cover = Quad(0, 0, 100, 50);
    DrawCommand turned = cover;
    turned.corners[1].y += 5;
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
        size_t first;
    };
    const Case cases[] = {
        {"a cover", {Quad(0, 0, 5, 5), cover, Quad(20, 20, 30, 30)}, 1},
        {"the last of two covers", {cover, Quad(0, 0, 5, 5), cover}, 2},
        {"a translucent one", {Quad(0, 0, 5, 5), Quad(0, 0, 100, 50, {1, 1, 1, 0.5f})}, 0},
        {"one short of the part", {Quad(0, 0, 5, 5), Quad(11, 0, 100, 50)}, 0},
        {"one within a limit", {Quad(0, 0, 5, 5), Push(kScreen), cover, Pop()}, 0},
        {"a turned one", {Quad(0, 0, 5, 5), turned}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstSeen(List(c.commands), part), c.first) << c.what;
}

} // namespace
} // namespace engine
