// Problems with the game's files as a player meets them: a full disk, a damaged profile that
// cannot be set aside, saves cut short by a killed program.
#include "engine/assets/DataFile.h"
#include "scenario/ScenarioFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>

namespace {

const char* const notSavedText = "Your progress could not be saved: the disk is full or not "
                                 "writable.";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so comparing with
// a text that is not empty also shows that the file exists.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, no file of this process grows past 512 bytes: room for a script, none for a
// profile with a board in progress (a few bytes for each cell).
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default this signal kills the process. It is ignored before the limit is lowered, so
        // no write can meet the limit while the signal is still deadly.
        previous = std::signal(SIGXFSZ, SIG_IGN); // a write fails instead of ending the run
        rlimit tiny = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft one again without special rights.
        tiny.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // Undone in reverse order: the limit goes back up first, then the signal gets its earlier
        // handler.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

// A profile on a level, written before the run, and the bytes it was written as.
std::string ProfileOnALevel(const std::string& folder) {
    // The folder must exist already, and the call has to come before a FullDisk is made, or this
    // write would fail too.
    const std::vector<uint8_t> bytes = FinishedTutorialProfile(1, 2).ToBytes();
    engine::DataFile::WriteAtomically(folder + "/profile0.dat", bytes);
    return {bytes.begin(), bytes.end()};
}

TEST(FileProblemsScenario, AFailedSaveIsToldOnceAndTheGameGoesOn) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("fulldisk");
    const std::string written = ProfileOnALevel(options.dataDir);
    // A first mark while the disk has room tells nothing.
    const nlohmann::json before = RunScenario("wait 3\ntap @0,0\nframes 2\n", options).dump;
    EXPECT_FALSE(before["windows"]["MessageBox"]["shown"]);

    // The run above may have saved its mark, so the profile is put back. The comparison with the
    // first call's bytes further down relies on both calls writing the same ones.
    ProfileOnALevel(options.dataDir);
    // Declared outside the block so that the results outlive the limit and are checked once files
    // can grow again.
    ScenarioResult first;
    ScenarioResult later;
    {
        FullDisk full;
        first = RunScenario("wait 3\ntap @0,0\nframes 2\n", options);
        // The first run could not save, so this one starts from the same profile. It closes the
        // message and then marks two more cells: three taps against one, hence the longer undo
        // list below.
        later = RunScenario("wait 3\ntap @0,0\nframes 2\nclick MessageBox/ok\ntap @1,0\n"
                            "frames 2\ntap @2,0\nframes 2\n",
                            options);
    }
    ASSERT_EQ(first.status, 0);
    const auto& box = first.dump["windows"]["MessageBox"];
    EXPECT_TRUE(box["shown"]);
    EXPECT_EQ(box["message"], notSavedText);
    EXPECT_EQ(box["okText"], "OK");
    EXPECT_TRUE(first.dump["player"]["pause"]);

    ASSERT_EQ(later.status, 0) << "the OK button closes the message";
    EXPECT_FALSE(later.dump["windows"]["MessageBox"]["shown"]) << "told once a run";
    EXPECT_GT(later.dump["board"]["undoRecords"].size(), first.dump["board"]["undoRecords"].size())
        << "play goes on";
    EXPECT_EQ(Contents(options.dataDir + "/profile0.dat"), written)
        << "the last good save stays whole";
    // The one entry is profile0.dat itself, so a temporary file left by a failed save would make
    // the count two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(options.dataDir),
                            std::filesystem::directory_iterator()),
              1)
        << "no half-written file is left";
}

TEST(FileProblemsScenario, TheMessageIsInThePlayersLanguage) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("fulldisk-de");
    game::PlayerData profile = FinishedTutorialProfile(1, 2);
    profile.lang = "de";
    // The language travels inside the profile, so it is written while the disk still has room; the
    // run then reads it from there.
    engine::DataFile::WriteAtomically(options.dataDir + "/profile0.dat", profile.ToBytes());
    ScenarioResult run;
    {
        FullDisk full;
        run = RunScenario("wait 3\ntap @0,0\nframes 2\n", options);
    }
    EXPECT_EQ(run.dump["windows"]["MessageBox"]["message"],
              "Dein Fortschritt konnte nicht gespeichert werden: Der Speicher ist voll oder "
              "schreibgeschützt.");
}

TEST(FileProblemsScenario, ADamagedProfileThatCannotBeSetAsideIsToldAndKept) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("keptdamaged");
    const std::string slot = options.dataDir + "/profile0.dat";
    // Takes the names a damaged file could be moved to: copy 1 is profile0.dat.damaged, copy 2
    // ends in .damaged-2 and the last in .damaged-1000.
    for (int copy = 1; copy <= 1000; ++copy)
        std::ofstream(slot + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : ""))
            << "earlier";
    std::ofstream(slot, std::ios::binary) << "damaged";
    const ScenarioResult run = RunScenario("wait 2\n", options);
    ASSERT_EQ(run.status, 0);
    const auto& box = run.dump["windows"]["MessageBox"];
    EXPECT_TRUE(box["shown"]);
    EXPECT_EQ(box["message"], "A damaged save file could not be moved aside. It is kept as it "
                              "is and will not be written over, so your progress cannot be "
                              "saved.");
    // Neither file may change: the slot keeps its damaged bytes, and the earlier copy is not
    // replaced to make room.
    EXPECT_EQ(Contents(slot), "damaged");
    EXPECT_EQ(Contents(slot + ".damaged"), "earlier");
}

TEST(FileProblemsScenario, ADamagedProfileIsToldOnceInThePlayersLanguageAndKeptAside) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("damaged-fr");
    options.lang = "fr";
    const std::string slot = options.dataDir + "/profile0.dat";
    std::ofstream(slot, std::ios::binary) << "not a profile";
    std::ofstream(options.dataDir + "/settings.dat", std::ios::binary) << "no settings either";
    const std::string told = FreshFolder("damaged-fr-dump") + "/told.json";
    const ScenarioResult run =
        RunScenario("wait 2\ndump " + told + "\nclick MessageBox/ok\nwait 2\n", options);
    ASSERT_EQ(run.status, 0);
    const nlohmann::json dumped = nlohmann::json::parse(Contents(told));
    EXPECT_TRUE(dumped["windows"]["MessageBox"]["shown"]);
    EXPECT_EQ(dumped["windows"]["MessageBox"]["message"],
              "Votre partie sauvegardée n'a pas pu être lue. Elle a été mise de côté et le jeu "
              "repart de zéro.");
    EXPECT_FALSE(run.dump["windows"]["MessageBox"]["shown"]) << "once for both files";
    EXPECT_EQ(Contents(slot + ".damaged"), "not a profile");
    EXPECT_EQ(Contents(options.dataDir + "/settings.dat.damaged"), "no settings either");
    EXPECT_FALSE(RunScenario("wait 2\n", options).dump["windows"]["MessageBox"]["shown"])
        << "what was kept aside is told no more";
}

TEST(FileProblemsScenario, AFolderInTheProfilesPlaceIsToldAndLeftAsItIs) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("folder-in-place");
    const std::string slot = options.dataDir + "/profile0.dat";
    std::filesystem::create_directory(slot);
    std::ofstream(slot + "/photo.jpg") << "someone's";
    const ScenarioResult run = RunScenario("wait 2\n", options);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.dump["windows"]["MessageBox"]["message"],
              "Something that is not a saved game stands in its place in the game's folder. It is "
              "left as it is, so your progress cannot be saved.");
    EXPECT_EQ(Contents(slot + "/photo.jpg"), "someone's");
}

TEST(FileProblemsScenario, LeftoversOfCutShortSavesAreRemovedAtStart) {
    ScenarioOptions options;
    options.dataDir = FreshFolder("leftovers");
    ProfileOnALevel(options.dataDir);
    // Each of these is a save file's name followed by a dot and six letters or digits.
    const std::vector<std::string> leftovers = {"profile0.dat.Ab12Cd", "profile3.dat.XXxx99",
                                                "settings.dat.q1w2e3"};
    // Each of these misses that pattern in one way: "damaged" has seven letters, notes.dat is not
    // one of the game's save files, and Ab12C has five characters.
    const std::vector<std::string> others = {"profile0.dat.damaged", "notes.dat.Ab12Cd",
                                             "profile0.dat.Ab12C"};
    for (const auto& name : leftovers)
        std::ofstream(options.dataDir + "/" + name) << "cut short";
    for (const auto& name : others)
        std::ofstream(options.dataDir + "/" + name) << "kept";
    // A single frame is enough because the clearing happens at start, before any play.
    const ScenarioResult run = RunScenario("frames 1\n", options);
    ASSERT_EQ(run.status, 0);
    for (const auto& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(options.dataDir + "/" + name)) << name;
    for (const auto& name : others)
        EXPECT_EQ(Contents(options.dataDir + "/" + name), "kept") << name;
    EXPECT_EQ(run.dump["player"]["lvl"], 2) << "the profile itself is read as ever";
}

} // namespace
