#include "game/pictures/KeptPictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/PngReader.h"
#include "engine/render/Picture.h"
#include "game/content/GameVolumes.h"
#include "game/content/LevelNames.h"
#include "game/pictures/LevelPictures.h"
#include "game/pictures/PictureTitle.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

class KeptPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("kept_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        engine::Assets::SetDataFolder(folder.string());
    }
    void TearDown() override {
        ::chmod(folder.c_str(), 0755);
        std::filesystem::remove_all(folder);
    }

    static std::string Index() {
        std::ifstream in(engine::Assets::DataFolder() + "/pictures/index.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    // A red cell over an empty one, a blue cell over a red one.
    const ColorGrid grid{2, 2, {{200, 30, 40, 255}, {30, 70, 200, 255}}, {-1, 0, 0, 1}};
};

TEST_F(KeptPicturesTest, KeepsALevelPictureAndItsTitleUnderANumberOfItsOwn) {
    KeptPictures& kept = KeptPictures::Current();
    EXPECT_TRUE(kept.All().empty());
    const auto number = kept.Keep(grid, "Fox");
    ASSERT_EQ(number, 1);
    std::string error;
    const auto image = engine::PngReader::Load(KeptPictures::FileOf(1), 25, error);
    ASSERT_TRUE(image) << error;
    const ColorGrid read = ColorGrid::FromRgba(image->width, image->height, image->rgba,
                                               ColorGrid::RowOrder::TopFirst);
    EXPECT_EQ(read.Cells(), grid.Cells());
    EXPECT_EQ(read.Palette(), grid.Palette());
    EXPECT_NE(Index().find("1\tFox\n"), std::string::npos) << Index();

    // The board and the browser read it as any level, under a record id of its own.
    const auto picture = LevelPictures::Load(kPicturesVolume, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(LevelPictures::Title(kPicturesVolume, 1), "Fox");
    EXPECT_EQ(LevelNames::LevelId(kPicturesVolume, 1), "picture_1");
    EXPECT_FALSE(LevelPictures::Load(kPicturesVolume, 2));
}

TEST_F(KeptPicturesTest, ANumberIsNeverGivenTwiceAlsoAfterARestart) {
    ASSERT_EQ(KeptPictures::Current().Keep(grid, "one"), 1);
    ASSERT_EQ(KeptPictures::Current().Keep(grid, "two"), 2);
    ASSERT_TRUE(KeptPictures::Current().Remove(2));
    EXPECT_FALSE(engine::DataFile::Exists(KeptPictures::FileOf(2)));
    EXPECT_FALSE(KeptPictures::Current().Remove(2));
    // Another data folder and back: the index is read afresh, as after a restart.
    engine::Assets::SetDataFolder((folder / "elsewhere").string());
    EXPECT_TRUE(KeptPictures::Current().All().empty());
    engine::Assets::SetDataFolder(folder.string());
    ASSERT_EQ(KeptPictures::Current().All().size(), 1u);
    EXPECT_EQ(KeptPictures::Current().Keep(grid, "three"), 3);
}

TEST_F(KeptPicturesTest, ADamagedIndexLosesOnlyTheLinesItCannotRead) {
    ASSERT_EQ(KeptPictures::Current().Keep(grid, "kept"), 1);
    {
        std::ofstream index(folder / "pictures" / "index.txt", std::ios::app);
        index << "2\tits file is gone\nnot a line\n-4\tnegative\n1\ttwice\nnext\tmany\n";
    }
    engine::Assets::SetDataFolder((folder / "elsewhere").string());
    KeptPictures::Current();
    engine::Assets::SetDataFolder(folder.string());
    const auto& all = KeptPictures::Current().All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].title, "kept");
    EXPECT_EQ(KeptPictures::Current().Keep(grid, "new"), 2);
}

TEST_F(KeptPicturesTest, NothingIsKeptWhereTheFolderCannotBeWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    std::filesystem::create_directories(folder / "pictures");
    ::chmod((folder / "pictures").c_str(), 0555);
    EXPECT_FALSE(KeptPictures::Current().Keep(grid, "Fox"));
    EXPECT_TRUE(KeptPictures::Current().All().empty());
    ::chmod((folder / "pictures").c_str(), 0755);
}

TEST(PictureTitle, IsTheFileNameMadeSafeForTheIndexAndTheTile) {
    struct Case {
        std::string fileName, title;
    };
    for (const Case& c : {
             Case{"/home/ann/Pictures/Fox.png", "Fox"},
             Case{"C:\\Users\\ann\\cat.jpeg", "cat"},
             Case{"IMG_2041.JPG", "IMG 2041"},
             Case{"tab\tand\nnewline.png", "tab and newline"},
             Case{"Zürich 日本.png", "Zürich 日本"},
             Case{"bad\xff\xfe"
                  "bytes.png",
                  "badbytes"},
             Case{"  spaced  .png", "spaced"},
             Case{".hidden", ".hidden"},
             Case{"a-very-long-name-that-goes-on-and-on-for-ever.png",
                  "a-very-long-name-that-goes-on-an\u2026"},
             Case{".png", ".png"},
             Case{"", ""},
         })
        EXPECT_EQ(PictureTitle::FromFileName(c.fileName), c.title) << c.fileName;
}

} // namespace
} // namespace game
