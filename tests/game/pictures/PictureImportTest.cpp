#include "game/pictures/PictureImport.h"

#include "engine/assets/Assets.h"
#include "engine/assets/PngReader.h"
#include "game/pictures/KeptPictures.h"
#include "game/puzzle/LevelFairness.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "game/puzzle/PictureLooks.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game {
namespace {

const std::string kPictures = std::string(HUEGRID_TEST_DATA_DIR) + "/pictures/";

class PictureImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("import_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        engine::Assets::SetDataFolder(folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(PictureImportTest, EveryPictureKeptIsAFairPuzzleByTheShippedLevelsCheck) {
    struct Case {
        const char* file;
        int width, height;
    };
    // The photograph is stored on its side: its EXIF orientation turns it upright.
    for (const Case& c : {Case{"drawn-fox.png", 25, 25}, Case{"photo-balloon.jpg", 25, 19},
                          Case{"drawn-frog.png", 25, 19}}) {
        PictureImport import(kPictures + c.file, c.file);
        import.Finish();
        ASSERT_TRUE(import.Made()) << c.file << ": " << PictureImport::MessageKey(import.Failed());
        ASSERT_TRUE(import.Keep()) << c.file;
        EXPECT_EQ(import.Made()->grid.Width(), c.width) << c.file;
        EXPECT_EQ(import.Made()->grid.Height(), c.height) << c.file;
    }
    const auto& kept = KeptPictures::Current().All();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].title, "photo-balloon");
    // Read back from the data folder as the game and the level validator read a level.
    for (const KeptPictures::Picture& picture : kept) {
        std::string error;
        const auto image = engine::PngReader::Load(KeptPictures::FileOf(picture.number),
                                                   maxLevelPictureSide, error);
        ASSERT_TRUE(image) << error;
        const ColorGrid grid = ColorGrid::FromRgba(image->width, image->height, image->rgba,
                                                   ColorGrid::RowOrder::TopFirst);
        const LevelFairness fairness = LevelFairness::Of(grid);
        EXPECT_TRUE(fairness.IsFair()) << picture.title;
        EXPECT_EQ(fairness.result.outcome, SolveResult::Outcome::Unique) << picture.title;
        EXPECT_FALSE(fairness.looks.TooPale()) << picture.title;
    }
}

TEST_F(PictureImportTest, AFileThatIsNoPictureIsRefusedAndNothingIsKept) {
    const std::string text = (folder / "notes.png").string();
    std::filesystem::create_directories(folder);
    std::ofstream(text) << "not a picture";
    for (const std::string& path : {text, (folder / "missing.jpg").string()}) {
        PictureImport import(path, "notes.png");
        import.Finish();
        EXPECT_EQ(import.Failed(), PictureImport::Problem::Unreadable) << path;
        EXPECT_FALSE(import.ReadError().empty());
        EXPECT_FALSE(import.Made());
        EXPECT_FALSE(import.Keep());
    }
    EXPECT_TRUE(KeptPictures::Current().All().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures"));
}

} // namespace
} // namespace game
