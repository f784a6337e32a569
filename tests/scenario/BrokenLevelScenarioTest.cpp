// A level whose picture cannot be read, as a player meets it: the game says that the puzzle
// cannot be opened and leads back to the level browser, where another puzzle opens as ever.
#include "scenario/ScenarioFixture.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<uint8_t>;

void Chunk(Bytes& png, const char* type, const Bytes& data) {
    const auto put32 = [&](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<uint8_t>(value >> shift));
    };
    put32(static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32(static_cast<uint32_t>(crc32(0, &png[typeAt], static_cast<uInt>(data.size() + 4))));
}

// A whole black-and-white PNG of 10000 x 10000 pixels, some kilobytes packed.
Bytes HugePicture() {
    constexpr uint32_t side = 10000;
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    for (const uint32_t value : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<uint8_t>(value >> shift));
    header.insert(header.end(), {1, 0, 0, 0, 0}); // 1 bit, grey, no interlace
    Chunk(png, "IHDR", header);
    const Bytes rows(static_cast<size_t>(side) * (1 + side / 8), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

// The shipped assets with the second level of the first volume replaced by `picture`.
std::string AssetsWithSecondLevel(const Bytes& picture) {
    const std::string folder = LinkedAssets({"vol1/2.png"});
    std::ofstream(folder + "/vol1/2.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()),
               static_cast<std::streamsize>(picture.size()));
    return folder;
}

TEST(BrokenLevelScenario, APictureThatCannotBeReadIsToldAndLeadsBackToTheBrowser) {
    const std::string garbage = "this is no picture at all";
    for (const Bytes& picture : {HugePicture(), Bytes(garbage.begin(), garbage.end())}) {
        ScenarioOptions options;
        options.assetsDir = AssetsWithSecondLevel(picture);
        options.profile = FinishedTutorialProfile(1, 2);
        options.profile->settings->push_back("scrolllist");
        const ScenarioResult told = RunScenario("wait 2\n", options);
        ASSERT_EQ(told.status, 0);
        const auto& box = told.dump["windows"]["MessageBox"];
        EXPECT_TRUE(box["shown"]);
        EXPECT_EQ(box["message"], "This puzzle cannot be opened: its picture is missing or "
                                  "damaged.");

        // Its OK leads to the level browser, which plays as ever: its first level opens.
        options.dataDir = told.dataDir;
        options.profile.reset();
        const std::string browser = FreshFolder("broken-browser") + "/browser.json";
        const ScenarioResult played =
            RunScenario("wait 2\nclick MessageBox/ok\nwait 1.5\ndump " + browser +
                            "\nclick Menu/volumesList/1\nwait 1\nclick Menu/levelsList/0\nwait 3\n",
                        options);
        std::ifstream in(browser);
        const nlohmann::json inBrowser = nlohmann::json::parse(in);
        EXPECT_TRUE(inBrowser["player"]["menu"]);
        EXPECT_EQ(inBrowser["menu"]["t"], 0) << "the level browser is in front";
        ASSERT_EQ(played.status, 0);
        EXPECT_FALSE(played.dump["windows"]["MessageBox"]["shown"]);
        EXPECT_FALSE(played.dump["player"]["menu"]);
        EXPECT_EQ(played.dump["board"]["lvl"], 1);
        EXPECT_GT(played.dump["board"]["w"], 0);
    }
}

TEST(BrokenLevelScenario, TheMessageIsInThePlayersLanguageAndTheBrowsersHintFollows) {
    ScenarioOptions options;
    options.assetsDir = AssetsWithSecondLevel({0x89, 'P', 'N', 'G'});
    options.profile = FinishedTutorialProfile(1, 2);
    options.profile->lang = "jp";
    const std::string told = FreshFolder("broken-jp") + "/told.json";
    const ScenarioResult run =
        RunScenario("wait 2\ndump " + told + "\nclick MessageBox/ok\nwait 1.5\n", options);
    ASSERT_EQ(run.status, 0);
    std::ifstream in(told);
    EXPECT_EQ(nlohmann::json::parse(in)["windows"]["MessageBox"]["message"],
              "このパズルは開けません。絵のファイルが見つからないか、壊れています。");
    // The first visit's hint of the browser follows.
    EXPECT_TRUE(run.dump["windows"]["MessageBox"]["shown"]);
    EXPECT_NE(run.dump["windows"]["MessageBox"]["message"].get<std::string>().find("巻"),
              std::string::npos);
}

} // namespace
