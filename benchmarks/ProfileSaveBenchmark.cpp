// Cost of writing and of reading a large profile: a 25 x 25 board of 6 colours saved cell by
// cell and 300 level records, the way the deferred save and Load handle it.

#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

using namespace game;

namespace {

PlayerData LargeProfile() {
    PlayerData p;
    p.name = "player";
    p.lang = "en";
    p.tutorial = -1;
    p.completeColors = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1, 2});
    // One entry per cell and colour, 3750 in all, filled below with the repeating values 0 to 3.
    p.currentLevel = std::make_shared<std::vector<int32_t>>(25 * 25 * 6);
    for (size_t i = 0; i < p.currentLevel->size(); ++i)
        (*p.currentLevel)[i] = int32_t(i % 4);
    p.settings = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"gamestart", "scrolllist", "review"});
    p.levels = std::make_shared<std::vector<StringIntPair>>();
    // Keys run through ten groups of thirty: i = 0 gives "1_1" and i = 299 gives "10_30" with the
    // values 3, 359 and 2.
    for (int i = 0; i < 300; ++i)
        p.levels->push_back(
            {std::to_string(i / 30 + 1) + "_" + std::to_string(i % 30 + 1), 3, 60 + i, i % 3});
    return p;
}

// The process id keeps simultaneous runs from overwriting each other's file. Save and load share
// this path within a process, so each removes the file when it ends.
std::string ProfilePath() {
    return (std::filesystem::temp_directory_path() /
            ("profile_bench_" + std::to_string(::getpid()) + ".dat"))
        .string();
}

// Serialising alone, without the disk; subtracting it from ProfileSave leaves roughly the cost of
// the file write.
void ProfileToBytes(benchmark::State& state) {
    const PlayerData profile = LargeProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(profile.ToBytes());
}

void ProfileSave(benchmark::State& state) {
    const PlayerData profile = LargeProfile();
    const std::string path = ProfilePath();
    size_t bytes = 0;
    for (auto _ : state) {
        // Serialised anew in each iteration, so the timing covers the whole save and not just the
        // write.
        const std::vector<uint8_t> data = profile.ToBytes();
        bytes = data.size();
        if (!engine::DataFile::WriteAtomically(path, data)) state.SkipWithError("write failed");
    }
    state.counters["fileBytes"] = double(bytes);
    engine::DataFile::Remove(path);
}

void ProfileLoad(benchmark::State& state) {
    const std::string path = ProfilePath();
    // Written once before the loop, so only reading and parsing are timed.
    engine::DataFile::WriteAtomically(path, LargeProfile().ToBytes());
    for (auto _ : state) {
        const auto bytes = engine::DataFile::ReadAll(path);
        // A failed read becomes an empty profile, which lets the single check below catch both a
        // missing file and bytes that don't parse.
        const auto profile = bytes ? PlayerData::FromBytes(*bytes) : std::nullopt;
        if (!profile) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(profile);
    }
    engine::DataFile::Remove(path);
}

} // namespace

BENCHMARK(ProfileToBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
