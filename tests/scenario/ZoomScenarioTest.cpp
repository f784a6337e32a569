// Zooming into a 25 x 25 board and panning it, on a phone with two fingers and on a desktop
// with the wheel, the middle button and space: marks land on the cell under the pointer.
#include "scenario/ScenarioFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;

const std::string kSettle = "wait 3\n";

struct Shape {
    int width, height;
};
constexpr Shape kTall{720, 1280};
constexpr Shape kWide{1366, 768};

json Play(const std::string& script, Shape shape = kTall) {
    ScenarioOptions options;
    options.width = shape.width;
    options.height = shape.height;
    options.screen = "game";
    options.seed = 3;
    options.profile = FinishedTutorialProfile(17, 7); // 25 x 25
    const ScenarioResult result = RunScenario(kSettle + script, options);
    EXPECT_EQ(result.status, 0);
    return result.dump;
}

float Zoom(const json& dump) {
    return dump["board"]["zoom"]["zoom"];
}

// The centre of a cell in window pixels, read from the grid's rectangle in the dump.
std::string PixelsOf(const json& dump, int x, int y) {
    const json& rect = dump["board"]["fieldRect"];
    const float size = rect[2].get<float>() / dump["board"]["w"].get<float>();
    const float h = dump["board"]["h"];
    const float px = rect[0].get<float>() + (x + 0.5f) * size;
    const float py = rect[1].get<float>() + (h - y - 0.5f) * size;
    return std::to_string(px) + " " + std::to_string(py);
}

// The cells of page 0 that differ between two dumps.
std::vector<std::pair<int, int>> Changed(const json& before, const json& after) {
    std::vector<std::pair<int, int>> cells;
    const json& a = before["board"]["pages"][0]["cells"];
    const json& b = after["board"]["pages"][0]["cells"];
    for (size_t y = 0; y < a.size(); ++y)
        for (size_t x = 0; x < a[y].size(); ++x)
            if (a[y][x] != b[y][x]) cells.emplace_back(static_cast<int>(x), static_cast<int>(y));
    return cells;
}

TEST(ZoomScenario, APinchZoomsInAndATapMarksTheCellUnderTheFinger) {
    const json whole = Play("");
    EXPECT_FLOAT_EQ(Zoom(whole), 1);
    const std::string zoomIn = "pinch @12,12 2\npan @12,12 -150 -200\n";
    const json zoomed = Play(zoomIn);
    EXPECT_GT(Zoom(zoomed), 1.5f);
    EXPECT_GT(zoomed["board"]["fieldRect"][2].get<float>(),
              1.5f * whole["board"]["fieldRect"][2].get<float>());
    EXPECT_TRUE(Changed(whole, zoomed).empty()) << "two fingers mark nothing";

    // Cells in the middle and near the far corner of what is in view, tapped by their pixels.
    for (const auto& [x, y] : {std::pair{14, 10}, std::pair{20, 5}}) {
        const json tapped = Play(zoomIn + "tap " + PixelsOf(zoomed, x, y) + "\n");
        EXPECT_EQ(Changed(zoomed, tapped), (std::vector<std::pair<int, int>>{{x, y}}))
            << x << "," << y;
    }
}

TEST(ZoomScenario, ACellUnderAClueBandOrOffTheRoomIsNotMarked) {
    const std::string zoomIn = "pinch @12,12 2.5\n";
    const json zoomed = Play(zoomIn);
    ASSERT_EQ(Changed(zoomed, Play("cell 0 12\n")).size(), 1u) << "unzoomed, the cell is marked";
    // Column 0 now lies under the row clues, row 24 under the column clues, and (24, 0)
    // beyond the room's corner.
    for (const auto& [x, y] : {std::pair{0, 12}, std::pair{12, 24}, std::pair{24, 0}}) {
        const json tapped =
            Play(zoomIn + "cell " + std::to_string(x) + " " + std::to_string(y) + "\n");
        EXPECT_TRUE(Changed(zoomed, tapped).empty()) << x << "," << y;
        EXPECT_EQ(tapped["board"]["undoRecords"].size(), 0u) << x << "," << y;
    }
}

TEST(ZoomScenario, APressThatTurnsIntoAPinchIsTakenBackButItsMistakeCounts) {
    const json before = Play("");
    // Row 12 of colour 0, from its first cell: marks made by the first finger alone.
    const json pinched = Play("down @0,12\nmove @1,12\nmove @3,12\npinch @12,12 2\n");
    EXPECT_GT(Zoom(pinched), 1.5f);
    EXPECT_TRUE(Changed(before, pinched).empty());
    EXPECT_TRUE(pinched["board"]["undoRecords"].empty());
    const json marked = Play("down @0,12\nmove @1,12\nmove @3,12\nup @3,12\n");
    ASSERT_EQ(Changed(before, marked).size(), 4u);
    ASSERT_GT(marked["board"]["mistakes"].get<int>(), 0);
    EXPECT_EQ(pinched["board"]["mistakes"], marked["board"]["mistakes"]);
    EXPECT_EQ(pinched["player"]["depletedLifes"], marked["player"]["depletedLifes"]);
}

TEST(ZoomScenario, ADoubleTapOnTheCluesShowsTheWholePictureAgain) {
    const json whole = Play("");
    // The row clue band sits along the room's left edge while zoomed.
    const std::string zoomIn = "pinch @12,12 2\n";
    const json once = Play(zoomIn + "tap 30 700\n");
    EXPECT_GT(Zoom(once), 1);
    const json twice = Play(zoomIn + "tap 30 700\ntap 30 700\n");
    EXPECT_FLOAT_EQ(Zoom(twice), 1);
    EXPECT_EQ(twice["board"]["fieldRect"], whole["board"]["fieldRect"]);
    EXPECT_TRUE(Changed(whole, twice).empty());
}

TEST(ZoomScenario, OnADesktopTheWheelZoomsAndTheMiddleButtonOrSpaceDragPans) {
    const json whole = Play("", kWide);
    const json wheeled = Play("wheel @12,12 3\n", kWide);
    EXPECT_NEAR(Zoom(wheeled), 1.953125f, 1e-4f); // 1.25 cubed
    const json unwheeled = Play("wheel @12,12 3\nwheel @12,12 -5\n", kWide);
    EXPECT_FLOAT_EQ(Zoom(unwheeled), 1);
    EXPECT_EQ(unwheeled["board"]["fieldRect"], whole["board"]["fieldRect"]);

    const std::string middleDrag = "down 700 400 middle\nmove 600 300 middle\nup 600 300 middle\n";
    const std::string spaceDrag = "key space down\ndown 700 400\nmove 600 300\nup 600 300\n"
                                  "key space up\n";
    for (const std::string& drag : {middleDrag, spaceDrag}) {
        const json panned = Play("wheel @12,12 3\n" + drag, kWide);
        EXPECT_LT(panned["board"]["fieldRect"][0].get<float>(),
                  wheeled["board"]["fieldRect"][0].get<float>())
            << drag;
        EXPECT_TRUE(Changed(wheeled, panned).empty()) << drag;
        const json tapped =
            Play("wheel @12,12 3\n" + drag + "tap " + PixelsOf(panned, 16, 9) + "\n", kWide);
        EXPECT_EQ(Changed(panned, tapped), (std::vector<std::pair<int, int>>{{16, 9}})) << drag;
    }
}

TEST(ZoomScenario, TheWheelNeverZoomsOutBeyondTheWholePicture) {
    const json fresh = Play("");
    const json wheelOut = Play("wheel @12,12 -3\n"); // never below the whole picture
    EXPECT_EQ(wheelOut["board"]["fieldRect"], fresh["board"]["fieldRect"]);
    EXPECT_EQ(wheelOut["board"]["zoom"]["pan"], json::array({0.0, 0.0}));
}

} // namespace
