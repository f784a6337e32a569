// The program's flags and script lines: what cannot be taken as it stands stops the run with a
// clear word, and a missing assets folder ends it before a blank screen.
#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "engine/assets/PngWriter.h"
#include "scenario/ScenarioFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::optional<int> Parse(std::vector<std::string> words, app::ProgramOptions& options) {
    words.insert(words.begin(), "huegrid");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(CommandLine, AFlagThatCannotBeTakenAsItStandsEndsTheRunWithStatusTwo) {
    const std::vector<std::vector<std::string>> refused = {
        {"--size", "720x1280junk"},
        {"--size", "720"},
        {"--size", "x1280"},
        {"--size", "10x10"},
        {"--size", "-720x1280"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "inf"},
        {"--fixed-dt", "2"},
        {"--fixed-dt", "0.1s"},
        {"--frames", "99999999999999999999"},
        {"--frames", "-5"},
        {"--frames", "1e3"},
        {"--seed", "99999999999999999999"},
        {"--seed", "-2"},
        {"--script", std::filesystem::temp_directory_path()},
        {"--script", "/nonexistent/run.script"},
        {"--variant", "tablet"},
        {"--screen", "nosuch"},
        {"--no-such-flag"}};
    for (const auto& words : refused) {
        app::ProgramOptions options;
        testing::internal::CaptureStderr();
        const std::optional<int> status = Parse(words, options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << words[0] << " " << (words.size() > 1 ? words[1] : "");
        EXPECT_NE(said.find(words[0]), std::string::npos) << said;
    }
}

TEST(CommandLine, AnUnknownScreenIsToldWithTheListOfScreens) {
    app::ProgramOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse({"--screen", "nosuch"}, options), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* screen : {"boot", "game", "menu", "menu_mobile"})
        EXPECT_NE(said.find(screen), std::string::npos) << said;
    EXPECT_EQ(Parse({"--screen", "menu_mobile"}, options), std::nullopt);
}

TEST(CommandLine, FlagsAsTheyShouldBeAreTaken) {
    app::ProgramOptions options;
    EXPECT_EQ(Parse({"--size", "1366x768", "--fixed-dt", "0.02", "--frames", "2147483647", "--seed",
                     "9223372036854775807", "--variant", "phone"},
                    options),
              std::nullopt);
    EXPECT_EQ(options.width, 1366);
    EXPECT_EQ(options.height, 768);
    EXPECT_FLOAT_EQ(options.fixedDt, 0.02f);
    EXPECT_EQ(options.frames, 2147483647);
    EXPECT_EQ(options.seed, 9223372036854775807);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse({"--help"}, options), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--assets"), std::string::npos);
}

TEST(CommandLine, AScriptLineAskingForMoreFramesThanARunHoldsStopsTheRun) {
    // 2147483648 is one more than an int holds. A wait is judged by the frames it comes to: 1e9
    // seconds outgrow an int at any frame step shorter than about 0.46 seconds.
    for (const char* script : {"frames 1e300\n", "wait 1e300\n", "frames 2147483648\n",
                               "wait 1e9\n", "frames 1.5\n", "wait -1\n"})
        EXPECT_EQ(RunScenario(script).status, 2) << script;
    // Both commands work with ordinary values, so the refusals above come from the numbers.
    EXPECT_EQ(RunScenario("frames 2\nwait 0.1\n").status, 0);
}

// Runs the program on an assets folder; its exit status and what it said.
std::pair<int, std::string> RunOnAssets(const std::string& folder) {
    app::ProgramOptions options;
    options.headless = true;
    options.assetsDir = folder;
    options.dataDir = FreshFolder("assetcheck");
    options.frames = 1;
    testing::internal::CaptureStderr();
    const int status = app::Program(options).Run();
    return {status, testing::internal::GetCapturedStderr()};
}

size_t Count(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

TEST(CommandLine, AMissingOrEmptyAssetsFolderIsNamedAndEndsTheRun) {
    const auto [missingStatus, missingSaid] = RunOnAssets("/nonexistent/assets");
    EXPECT_EQ(missingStatus, 1);
    EXPECT_NE(missingSaid.find("the assets folder /nonexistent/assets is missing"),
              std::string::npos)
        << missingSaid;

    const std::string empty = FreshFolder("noassets");
    const auto [emptyStatus, emptySaid] = RunOnAssets(empty);
    EXPECT_EQ(emptyStatus, 1);
    EXPECT_NE(emptySaid.find("the assets folder " + empty + " does not hold the game's assets"),
              std::string::npos)
        << emptySaid;

    EXPECT_EQ(RunOnAssets(HUEGRID_ASSETS_DIR).first, 0);
}

// Runs the program with --import of a file; its exit status, what it said and its data folder.
struct ImportRun {
    int status = 0;
    std::string said;
    std::string dataDir;
};
ImportRun RunImport(const std::string& file) {
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = FreshFolder("import");
    options.frames = 1;
    options.importPicture = file;
    testing::internal::CaptureStderr();
    const int status = app::Program(options).Run();
    return {status, testing::internal::GetCapturedStderr(), options.dataDir};
}

TEST(CommandLine, ImportingWhatIsNoPuzzleSaysWhyEndsWithStatusTwoAndKeepsNothing) {
    const std::string folder = FreshFolder("notpictures");
    const std::string text = folder + "/letter.png";
    std::ofstream(text) << "Dear player,";
    // A picture of one colour all over has nothing to solve.
    const std::string plain = folder + "/plain.png";
    const std::vector<std::uint8_t> red = {200, 30, 40, 255, 200, 30, 40, 255,
                                           200, 30, 40, 255, 200, 30, 40, 255};
    const auto png = engine::PngWriter::Encode(2, 2, red);
    std::ofstream(plain, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<long>(png->size()));
    struct Case {
        std::string file, words;
    };
    for (const Case& c :
         {Case{text, "no picture the game can read"},
          Case{folder + "/missing.jpg", "no picture the game can read"},
          Case{folder, "no picture the game can read"}, Case{plain, "one colour all over"}}) {
        const ImportRun run = RunImport(c.file);
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.said.find(c.file), std::string::npos) << run.said;
        EXPECT_NE(run.said.find(c.words), std::string::npos) << run.said;
        EXPECT_FALSE(std::filesystem::exists(run.dataDir + "/pictures")) << c.file;
    }
}

TEST(CommandLine, ImportingAPictureKeepsItsPuzzle) {
    const ImportRun run = RunImport(std::string(HUEGRID_TEST_DATA_DIR) + "/pictures/drawn-fox.png");
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_TRUE(std::filesystem::exists(run.dataDir + "/pictures/1.png"));
    std::ifstream index(run.dataDir + "/pictures/index.txt");
    const std::string text{std::istreambuf_iterator<char>(index), {}};
    EXPECT_NE(text.find("1\tdrawn-fox\n"), std::string::npos) << text;
}

TEST(CommandLine, EveryShippedFileIsCheckedAtStartAndWhatIsMissingIsNamed) {
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"ui/"}, {"ui/ (all "}},
        {{"sfx/"}, {"sfx/ (all "}},
        {{"covers/"}, {"covers/ (all "}},
        {{"supplied/"}, {"supplied/ (all "}},
        {{"fonts/japanese-bold.otf", "vol3/bg.png"}, {"fonts/japanese-bold.otf", "vol3/bg.png"}},
        {{"vol"}, {"vol1/ (all ", " and ", " more"}}};
    for (const auto& [left, named] : cases) {
        const auto [status, said] = RunOnAssets(LinkedAssets(left));
        EXPECT_EQ(status, 1) << left.front();
        for (const std::string& name : named)
            EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_EQ(said.find("music"), std::string::npos) << said;
    }
}

TEST(CommandLine, MissingMusicIsToldOnceAndTheGamePlaysOn) {
    const auto [status, said] = RunOnAssets(LinkedAssets({"music/"}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Count(said, "no music: "), 1u) << said;
    EXPECT_NE(said.find("music/ (all "), std::string::npos) << said;
    EXPECT_EQ(Count(RunOnAssets(LinkedAssets({"music/japan.ogg"})).second, "music/japan.ogg"), 1u);
    EXPECT_EQ(RunOnAssets(HUEGRID_ASSETS_DIR).second.find("no music"), std::string::npos);
}

} // namespace
