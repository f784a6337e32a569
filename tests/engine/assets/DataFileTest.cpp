#include "engine/assets/DataFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together give every test a folder of its own, even
        // when several run at once.
        folder = std::filesystem::temp_directory_path() /
                 ("datafile_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an earlier run that was cut short may have left this folder
        // behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "profile0.dat").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Counts every entry directly in the folder, directories included.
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
    // Writing no bytes leaves an existing, empty file; ReadAll then returns an empty vector and
    // not the missing value it gives for an absent file.
    ASSERT_TRUE(DataFile::WriteAtomically(path, {}));
    EXPECT_EQ(*DataFile::ReadAll(path), std::vector<uint8_t>{});
}

TEST_F(DataFileTest, KeepsTheOldFileWhenTheWriteStopsBeforeItsReplace) {
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    const auto temp = DataFile::WriteTemp(path, newBytes);
    ASSERT_TRUE(temp);
    // The program stops here: the old file is whole, the new bytes sit beside it.
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
    // The temporary file is complete before Commit, so the replacement has nothing left to write.
    EXPECT_EQ(*DataFile::ReadAll(*temp), newBytes);
    ASSERT_TRUE(DataFile::Commit(*temp, path));
    EXPECT_EQ(*DataFile::ReadAll(path), newBytes);
}

TEST_F(DataFileTest, KeepsTheOldFileWhenTheReplaceFails) {
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    const auto temp = DataFile::WriteTemp(path, newBytes);
    ASSERT_TRUE(temp);
    // The target's folder doesn't exist, so the replacement fails after the temporary file was
    // written in full.
    EXPECT_FALSE(DataFile::Commit(*temp, (folder / "missing" / "profile0.dat").string()));
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
    EXPECT_FALSE(DataFile::Exists(*temp)) << "the failed write cleans up after itself";
}

TEST_F(DataFileTest, FailsToWriteIntoAMissingFolder) {
    EXPECT_FALSE(DataFile::WriteAtomically((folder / "missing" / "x.dat").string(), newBytes));
}

TEST_F(DataFileTest, Removes) {
    // Removing a file that isn't there reports false.
    EXPECT_FALSE(DataFile::Remove(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    EXPECT_TRUE(DataFile::Remove(path));
    EXPECT_FALSE(DataFile::Exists(path));
}

// The listener is a plain function without captured state, so its count lives outside the test and
// is set to zero when the test begins.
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
    // The change is reported at the replacement, so WriteAtomically counts once although it works
    // in two steps.
    ASSERT_TRUE(DataFile::Commit(*temp, path));
    EXPECT_EQ(changesHeard, 2);
    EXPECT_FALSE(DataFile::WriteAtomically((folder / "missing" / "x.dat").string(), newBytes));
    EXPECT_FALSE(DataFile::Remove((folder / "missing.dat").string()));
    EXPECT_EQ(changesHeard, 2) << "failures change nothing";
    ASSERT_TRUE(DataFile::MoveAside(path));
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    ASSERT_TRUE(DataFile::Remove(path));
    // Moving aside, writing again and removing count one each: 2 + 3 = 5.
    EXPECT_EQ(changesHeard, 5);
    // The listener is shared state and would go on counting in later tests.
    DataFile::SetChangeListener(nullptr);
}

// Where the host copies the folder on its own time, a write may wait for the copy; the host's
// word and any read of the folder have it written first, and nowhere else does it wait.
TEST_F(DataFileTest, AWaitingWriteIsWrittenWhenTheHostCopiesOrAFileIsRead) {
    changesHeard = 0;
    DataFile::SetChangeListener(CountChange);
    std::vector<uint8_t> waiting;
    DataFile::SetWaitingWriter([&] {
        if (waiting.empty()) return;
        ASSERT_TRUE(DataFile::WriteAtomically(path, waiting));
        waiting.clear();
    });
    const auto holdBack = [&](const std::vector<uint8_t>& bytes) {
        waiting = bytes;
        DataFile::WriteLater();
    };

    DataFile::SetWritesWait(true);
    holdBack(oldBytes);
    EXPECT_EQ(changesHeard, 1) << "the host hears of it, to copy soon";
    EXPECT_FALSE(std::filesystem::exists(path)) << "and nothing is written yet";
    DataFile::WriteWaiting();
    EXPECT_EQ(changesHeard, 2);
    EXPECT_TRUE(std::filesystem::exists(path));

    holdBack(newBytes);
    EXPECT_EQ(*DataFile::ReadAll(path), newBytes) << "a read sees what waited";
    holdBack(oldBytes);
    EXPECT_TRUE(DataFile::Exists(path));
    EXPECT_TRUE(waiting.empty());

    DataFile::SetWritesWait(false);
    holdBack(newBytes);
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes) << "without a host's copy nothing waits";
    DataFile::SetWaitingWriter(nullptr);
    DataFile::SetChangeListener(nullptr);
}

TEST_F(DataFileTest, EveryFileMovedAsideKeepsANameOfItsOwn) {
    // A folder where the first name would go is stepped over, like an earlier damaged file.
    std::filesystem::create_directory(path + ".damaged-2");
    const std::vector<std::vector<uint8_t>> damaged = {{1}, {2, 2}, {3, 3, 3}};
    std::vector<std::string> names;
    for (const auto& bytes : damaged) {
        // Each round needs a new file, because the previous one has been moved away.
        ASSERT_TRUE(DataFile::WriteAtomically(path, bytes));
        const auto aside = DataFile::MoveAside(path);
        ASSERT_TRUE(aside);
        EXPECT_FALSE(DataFile::Exists(path));
        names.push_back(*aside);
    }
    // The first takes the plain name. The second would be -2, but the folder holds it, so it
    // becomes -3 and the third -4.
    EXPECT_EQ(names, (std::vector<std::string>{path + ".damaged", path + ".damaged-3",
                                               path + ".damaged-4"}));
    // Matching contents show that no later file overwrote an earlier one.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(*DataFile::ReadAll(names[i]), damaged[i]) << names[i];
}

TEST_F(DataFileTest, AFileThatCannotBeMovedAsideStaysWhereItIs) {
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));
    EXPECT_FALSE(DataFile::MoveAside((folder / "missing.dat").string()));
    // Takes the plain name for copy 1, then -2 up to -1000, which uses up every name that
    // MoveAside tries.
    for (int copy = 1; copy <= 1000; ++copy)
        std::filesystem::create_directory(path + ".damaged" +
                                          (copy > 1 ? "-" + std::to_string(copy) : ""));
    EXPECT_FALSE(DataFile::MoveAside(path)) << "every name is taken";
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
}

TEST_F(DataFileTest, RemovesOnlyItsOwnLeftoverTemps) {
    const auto left = DataFile::WriteTemp(path, newBytes);
    ASSERT_TRUE(left);
    // Near misses of a temporary's name, which is the path, a dot and six letters or digits:
    // damaged files, five and seven characters, a hyphen, no dot, and another file's temporary.
    const std::vector<std::string> others = {
        path + ".damaged", path + ".damaged-2", path + ".ABC12",   path + ".ABC1234",
        path + ".AB-123",  path + "XABC123",    "other.dat.ABC123"};
    for (const std::string& name : others) {
        // Names built from the path are already absolute; the last one still needs the folder in
        // front.
        const std::string file = name.starts_with("/") ? name : (folder / name).string();
        ASSERT_TRUE(DataFile::WriteAtomically(file, oldBytes)) << file;
    }
    // The name fits the pattern, but it is a directory and has to stay.
    std::filesystem::create_directory(path + ".QWERTY"); // not a file of ours
    ASSERT_TRUE(DataFile::WriteAtomically(path, oldBytes));

    // One is removed, which also shows that the writes above left the earlier temporary alone.
    EXPECT_EQ(DataFile::RemoveLeftoverTemps(path), 1);
    EXPECT_FALSE(std::filesystem::exists(*left));
    EXPECT_EQ(*DataFile::ReadAll(path), oldBytes);
    // The seven others, the data file and the directory make nine entries.
    EXPECT_EQ(FilesInFolder(), others.size() + 2);
    EXPECT_EQ(DataFile::RemoveLeftoverTemps(path), 0);
}

} // namespace
} // namespace engine
