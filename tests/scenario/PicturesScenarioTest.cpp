// The player's own pictures: dropped on the window or made by --import, shown before they are
// played, opened on the board, won with a record of their own, listed and deleted in the
// browser's "My pictures".
#include "engine/assets/PngWriter.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using nlohmann::json;

const std::string kPictures = std::string(HUEGRID_TEST_DATA_DIR) + "/pictures/";
// The first game lists its 17 volumes after the current-game tile, then the player's own, at
// the end of the list: scrolled to, then opened.
const std::string kOpenMyPictures = "wheel 360 900 -60\nwait 2\nclick Menu/volumesList/18\n"
                                    "wait 0.5\n";

// A profile past the tutorial that has seen the browser and been asked for a rating, on the
// first level, nothing marked.
ScenarioOptions Playing() {
    ScenarioOptions options;
    options.profile = FinishedTutorialProfile();
    options.profile->settings->push_back("scrolllist");
    options.profile->settings->push_back("review");
    options.seed = 3;
    return options;
}

json RecordOf(const json& dump, const std::string& id) {
    for (const json& record : dump["player"]["levels"])
        if (record["id"] == id) return record;
    return nullptr;
}

// Plays the puzzle on the board to its win, then leaves it for the browser's "My pictures".
void WinAndOpenMyPictures(WindowRun& run) {
    ASSERT_EQ(run.Script(SolvingTaps(run.Dump()["board"]) + "wait 2\n"), 0);
    EXPECT_GT(run.Dump()["board"]["win"].get<float>(), 0) << "the picture is solved";
    ASSERT_EQ(run.Script("click continueButton\nwait 1.5\n" + kOpenMyPictures), 0);
}

TEST(MyPictures, ADrawingDroppedOnTheWindowIsShownMadePlayedAndRecorded) {
    WindowRun run = WindowRun::Of(Playing());
    ASSERT_EQ(run.Script("wait 2.5\ndrop " + kPictures + "drawn-fox.png\nframes 1\n"), 0);
    json dump = run.Dump();
    EXPECT_TRUE(dump["windows"]["PictureMade"]["working"].get<bool>()) << "it says it is busy";
    ASSERT_EQ(run.Script("wait 1\n"), 0);
    dump = run.Dump();
    const json window = dump["windows"]["PictureMade"];
    ASSERT_TRUE(window["shown"].get<bool>());
    EXPECT_EQ(window["title"], "drawn-fox");
    EXPECT_EQ(window["facts"], "Size: 25 × 25\nColours: 2\nDifficulty: 2 / 5");
    EXPECT_FALSE(window["picture"].is_null()) << "the puzzle is shown before it is played";
    EXPECT_TRUE(window["play"].get<bool>());
    EXPECT_FALSE(window["later"].get<bool>()) << "nothing was in progress: it opens at once";
    EXPECT_TRUE(dump["player"]["pause"].get<bool>()) << "no clock runs under the window";
    EXPECT_EQ(dump["pictures"]["kept"], json::parse(R"([{"number": 1, "title": "drawn-fox"}])"));

    ASSERT_EQ(run.Script("click PictureMade/play\nwait 2.5\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["board"]["vol"], -2);
    EXPECT_EQ(dump["board"]["lvl"], 1);
    EXPECT_EQ(dump["board"]["w"], 25);
    EXPECT_EQ(dump["board"]["colors"].size(), 2u);

    WinAndOpenMyPictures(run);
    dump = run.Dump();
    const json record = RecordOf(dump, "picture_1");
    ASSERT_FALSE(record.is_null()) << dump["player"]["levels"];
    EXPECT_EQ(record["count"], 3);
    EXPECT_EQ(dump["menu"]["curVolume"], -2);
    const json levels = dump["menu"]["levels"];
    ASSERT_EQ(levels.size(), 2u) << "the add tile, then the picture";
    EXPECT_EQ(levels[0]["title"], "Add a picture");
    EXPECT_EQ(levels[1]["title"], "drawn-fox");
    EXPECT_EQ(levels[1]["state"], "solved");
    EXPECT_EQ(levels[1]["stars"], 3);
    EXPECT_FALSE(levels[1]["deletable"].get<bool>()) << "the picture on the board stays";
}

TEST(MyPictures, APhotographImportedAtTheStartOpensOnTheBoardAndIsWon) {
    ScenarioOptions options = Playing();
    options.importPicture = kPictures + "photo-balloon.jpg";
    WindowRun run = WindowRun::Of(options);
    ASSERT_EQ(run.Script("wait 3\n"), 0);
    json dump = run.Dump();
    ASSERT_TRUE(dump["windows"]["PictureMade"]["shown"].get<bool>());
    EXPECT_EQ(dump["windows"]["PictureMade"]["title"], "photo-balloon");
    EXPECT_EQ(dump["board"]["vol"], -2) << "it opened on the board at once";
    // Stored on its side, the photograph stands upright as its EXIF orientation says.
    EXPECT_EQ(dump["board"]["w"], 25);
    EXPECT_EQ(dump["board"]["h"], 19);
    ASSERT_EQ(run.Script("click PictureMade/play\nwait 1.5\n"), 0);
    WinAndOpenMyPictures(run);
    dump = run.Dump();
    ASSERT_FALSE(RecordOf(dump, "picture_1").is_null());
    EXPECT_EQ(dump["menu"]["levels"][1]["state"], "solved");
    // The volume, named on its tile, counts the stars of its pictures.
    EXPECT_EQ(dump["menu"]["volumes"].back()["title"], "My pictures");
    EXPECT_EQ(dump["menu"]["volumes"].back()["solved"], "3/3");
}

TEST(MyPictures, APictureIsDeletedFromItsTileAfterAQuestion) {
    ScenarioOptions options = Playing();
    options.importPicture = kPictures + "drawn-frog.png";
    WindowRun run = WindowRun::Of(options);
    // Back to the first level, so that the picture is no longer on the board.
    ASSERT_EQ(run.Script("wait 3\nclick PictureMade/play\nwait 2.5\nclick UI/back\nwait 1.5\n"
                         "click Menu/volumesList/1\nwait 0.3\nclick Menu/levelsList/0\nwait 2.5\n"
                         "click UI/back\nwait 1.5\n" +
                         kOpenMyPictures),
              0);
    json dump = run.Dump();
    ASSERT_EQ(dump["menu"]["levels"].size(), 2u);
    EXPECT_TRUE(dump["menu"]["levels"][1]["deletable"].get<bool>());
    ASSERT_EQ(run.Script("click Menu/levelsList/1/deleteButton\nwait 0.3\n"), 0);
    dump = run.Dump();
    EXPECT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"],
              "Delete this puzzle? It cannot be brought back.");
    EXPECT_EQ(dump["menu"]["levels"].size(), 2u) << "nothing goes before the answer";
    ASSERT_EQ(run.Script("click MessageBox/ok\nwait 0.3\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["menu"]["levels"].size(), 1u);
    EXPECT_TRUE(dump["pictures"]["kept"].empty());
    EXPECT_FALSE(std::filesystem::exists(run.DataDir() + "/pictures/1.png"));

    // On a desktop the add tile says how to add a picture, under a plain OK, not the question's
    // "Yes".
    ASSERT_EQ(run.Script("click Menu/levelsList/0\nwait 0.3\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["windows"]["MessageBox"]["message"],
              "Drop a PNG or JPEG picture on this window and it becomes a puzzle of your own.");
    EXPECT_EQ(dump["windows"]["MessageBox"]["okText"], "OK");
}

TEST(MyPictures, AGameInProgressIsNotGivenUpUnasked) {
    WindowRun run = WindowRun::Of(Playing());
    ASSERT_EQ(run.Script("wait 2.5\n"), 0);
    ASSERT_EQ(run.Script("cell 0 0\nwait 0.5\ndrop " + kPictures + "drawn-frog.png\nwait 1\n"), 0);
    json dump = run.Dump();
    ASSERT_TRUE(dump["windows"]["PictureMade"]["later"].get<bool>());
    EXPECT_EQ(dump["board"]["vol"], 1);
    ASSERT_EQ(run.Script("click PictureMade/later\nwait 2\n"), 0);
    dump = run.Dump();
    EXPECT_EQ(dump["board"]["vol"], 1) << "the game in progress stays";
    EXPECT_EQ(dump["pictures"]["kept"].size(), 1u) << "the puzzle waits among the pictures";
}

TEST(MyPictures, WhatIsNoPuzzleIsToldEachInTurnAndNothingIsKept) {
    const std::string folder = FreshFolder("notapicture");
    std::ofstream(folder + "/holiday.jpg") << "not a photograph";
    // A picture of one colour all over has nothing to solve.
    std::vector<std::uint8_t> plain(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < plain.size(); i += 4)
        plain[i] = 200, plain[i + 3] = 255;
    const auto png = engine::PngWriter::Encode(4, 4, plain);
    std::ofstream(folder + "/plain.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<long>(png->size()));

    WindowRun run = WindowRun::Of(Playing());
    // Both at once: the second is told once the first has been read.
    ASSERT_EQ(run.Script("wait 2.5\ndrop " + folder + "/holiday.jpg\ndrop " + folder +
                         "/plain.png\nwait 1\n"),
              0);
    json dump = run.Dump();
    ASSERT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_NE(dump["windows"]["MessageBox"]["message"].get<std::string>().find(
                  "no picture the game can read"),
              std::string::npos);
    EXPECT_EQ(dump["windows"]["MessageBox"]["okText"], "OK");
    EXPECT_FALSE(dump["windows"]["PictureMade"]["shown"].get<bool>());
    ASSERT_EQ(run.Script("click MessageBox/ok\nwait 0.5\n"), 0);
    dump = run.Dump();
    ASSERT_TRUE(dump["windows"]["MessageBox"]["shown"].get<bool>());
    EXPECT_NE(
        dump["windows"]["MessageBox"]["message"].get<std::string>().find("one colour all over"),
        std::string::npos);
    EXPECT_TRUE(dump["pictures"]["kept"].empty());
    EXPECT_EQ(dump["board"]["vol"], 1);
    EXPECT_FALSE(std::filesystem::exists(run.DataDir() + "/pictures"));
}

} // namespace
