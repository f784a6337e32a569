#include "engine/assets/DataFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("datafile_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "profile0.dat").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    size_t FilesInFolder() const {
        return size_t(std::distance(std::filesystem::directory_iterator(folder),
                                    std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder;
    std::string path;
    const std::vector<uint8_t> oldBytes = {1, 2, 3};
    const std::vector<uint8_t> newBytes = {9, 8, 7, 6, 5};
};

TEST_F(DataFileTest, ReplacesAFileAsAWhole) {
    EXPECT_FALSE(DataFile::Exists(path));
    EXPECT_FALSE(DataFile::ReadAll(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    ASSERT_TRUE(DataFile::WriteAtomically(path, newBytes));
    EXPECT_TRUE(DataFile::Exists(path));
    EXPECT_EQ(*DataFile::ReadAll(path), newBytes);
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
    ASSERT_TRUE(DataFile::WriteAtomically(path, {}));
    EXPECT_EQ(*DataFile::ReadAll(path), std::vector<uint8_t>{});
}

TEST_F(DataFileTest, KeepsTheOldFileWhenTheWriteStopsBeforeItsReplace) {
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    const auto temp = DataFile::WriteTemp(path, newBytes);
    ASSERT_TRUE(temp);
    // The program stops here: the old file is whole, the new bytes sit beside it.
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
    EXPECT_EQ(*DataFile::ReadAll(*temp), newBytes);
    ASSERT_TRUE(DataFile::Commit(*temp, path));
    EXPECT_EQ(*DataFile::ReadAll(path), newBytes);
}

TEST_F(DataFileTest, KeepsTheOldFileWhenTheReplaceFails) {
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    const auto temp = DataFile::WriteTemp(path, newBytes);
    ASSERT_TRUE(temp);
    EXPECT_FALSE(DataFile::Commit(*temp, (folder / "missing" / "profile0.dat").string()));
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
    EXPECT_FALSE(DataFile::Exists(*temp)) << "the failed write cleans up after itself";
}

TEST_F(DataFileTest, FailsToWriteIntoAMissingFolder) {
    EXPECT_FALSE(DataFile::WriteAtomically((folder / "missing" / "x.dat").string(), newBytes));
}

TEST_F(DataFileTest, RemovesAndMovesAside) {
    EXPECT_FALSE(DataFile::Remove(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    ASSERT_TRUE(DataFile::MoveAside(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, newBytes));
    ASSERT_TRUE(DataFile::MoveAside(path)) << "replaces the older damaged file";
    EXPECT_FALSE(DataFile::Exists(path));
    EXPECT_EQ(*DataFile::ReadAll(path + ".damaged"), newBytes);
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    EXPECT_TRUE(DataFile::Remove(path));
    EXPECT_FALSE(DataFile::Exists(path));
}

int changesHeard = 0;
void CountChange() {
    ++changesHeard;
}

// The browser copies the folder to lasting storage on every change, and only then.
TEST_F(DataFileTest, TellsItsListenerOfEveryChangeAndOfNothingElse) {
    changesHeard = 0;
    DataFile::SetChangeListener(CountChange);
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    EXPECT_EQ(changesHeard, 1);
    EXPECT_TRUE(DataFile::ReadAll(path));
    EXPECT_TRUE(DataFile::Exists(path));
    EXPECT_EQ(changesHeard, 1) << "reading changes nothing";
    const auto temp = DataFile::WriteTemp(path, newBytes);
    EXPECT_EQ(changesHeard, 1) << "a new file beside the old one is no change yet";
    ASSERT_TRUE(DataFile::Commit(*temp, path));
    EXPECT_EQ(changesHeard, 2);
    EXPECT_FALSE(DataFile::WriteAtomically((folder / "missing" / "x.dat").string(), newBytes));
    EXPECT_FALSE(DataFile::Remove((folder / "missing.dat").string()));
    EXPECT_EQ(changesHeard, 2) << "failures change nothing";
    ASSERT_TRUE(DataFile::MoveAside(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    ASSERT_TRUE(DataFile::Remove(path));
    EXPECT_EQ(changesHeard, 5);
    DataFile::SetChangeListener(nullptr);
}

} // namespace
} // namespace engine
