// Kills the game's save loop at random moments, many times, and checks after each kill that
// the profile and the settings file still load whole with what was last saved, and that the
// next start leaves no temporary file behind.
//
// A child process runs a Player and the Settings as the game does: it changes the record, sets
// needSave and runs a frame, in which the record writes itself, then saves the settings; after
// each round of both it reports the saves as done through a pipe. The parent kills it with
// SIGKILL after a random time.

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/Settings.h"
#include "game/profile/SettingsData.h"
#include "game/profile/StoredFile.h"
#include "soak/SoakArgs.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int32_t roundSpan = 1'000'000;   // gold of round r's saves: r * roundSpan + i
constexpr size_t boardCells = 25 * 25 * 6; // the largest saved board

// The game's save loop; never returns.
[[noreturn]] void SaveForever(const std::string& folder, int32_t base, int reportFd) {
    engine::Platform::SetSystemLanguageOverride("en");
    engine::Assets::SetDataFolder(folder);
    game::StoredFile::StartRun();
    game::Player* player = engine::Scene::Root().AddChild("Player")->AddComponent<game::Player>();
    game::Settings* settings =
        engine::Scene::Root().AddChild("Settings")->AddComponent<game::Settings>();
    engine::Engine::RunFrame(1.0f / 60, nullptr);
    player->tutorial = -1;
    player->currentLevel = std::make_shared<std::vector<int32_t>>(boardCells, 0);
    const int32_t ready = -1;
    if (write(reportFd, &ready, sizeof ready) != sizeof ready) _exit(1);
    for (int32_t i = 0;; ++i) {
        if (getppid() == 1) _exit(1); // the soak run itself is gone
        player->gold = base + i;
        (*player->currentLevel)[static_cast<size_t>(i) % boardCells] = base + i;
        player->UnlockLevel("1_" + std::to_string(i % 40 + 1));
        player->needSave = true;
        engine::Engine::RunFrame(1.0f / 60, nullptr);
        settings->levelsPlayed = base + i;
        settings->Save();
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

// What writes cut short left beside the two files.
int TempFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        for (const std::string file : {"profile0.dat.", "settings.dat."})
            if (name.starts_with(file) && name.size() == file.size() + 6) ++count;
    }
    return count;
}

// The value a round's saves put in a file, or nothing when the file does not load whole.
std::optional<int32_t> ProfileValue(std::span<const uint8_t> bytes) {
    const auto record = game::PlayerData::FromBytes(bytes);
    if (!record || !record->currentLevel || record->currentLevel->size() != boardCells)
        return std::nullopt;
    const int32_t gold = record->gold;
    if ((*record->currentLevel)[static_cast<size_t>(gold % roundSpan) % boardCells] != gold)
        return std::nullopt; // the board of another save
    return gold;
}

std::optional<int32_t> SettingsValue(std::span<const uint8_t> bytes) {
    const auto record = game::SettingsData::FromBytes(bytes);
    if (!record) return std::nullopt;
    return record->levelsPlayed;
}

struct Figures {
    long lost = 0;
    long halfWritten = 0;
    long notLastSaved = 0;
    std::optional<int32_t> held; // the value of the file on disk
};

// Checks the file after a kill: it holds what was last saved, or the save the kill cut short
// if its rename was done.
void CheckFile(const std::string& path, std::optional<int32_t> (*valueOf)(std::span<const uint8_t>),
               int32_t base, std::optional<int32_t> lastDone, long round, Figures& figures) {
    const auto bytes = engine::DataFile::ReadAll(path);
    if (!bytes) {
        if (figures.held || lastDone) ++figures.lost;
        return;
    }
    const auto value = valueOf(*bytes);
    if (!value) {
        ++figures.halfWritten;
        std::fprintf(stderr, "round %ld: %s does not load whole\n", round, path.c_str());
        figures.held.reset();
        return;
    }
    const bool expected = lastDone ? (*value == base + *lastDone || *value == base + *lastDone + 1)
                                   : (*value == base || (figures.held && *value == *figures.held));
    if (!expected) {
        ++figures.notLastSaved;
        std::fprintf(stderr, "round %ld: %s holds %d, last saved %d\n", round, path.c_str(), *value,
                     lastDone ? base + *lastDone : -1);
    }
    figures.held = value;
}

} // namespace

int main(int argc, char** argv) {
    const SoakArgs args = SoakArgs::Parse(argc, argv, "--kills", 20);
    std::mt19937_64 random(args.seed);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("huegrid-kill-" + std::to_string(getpid())))
            .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::signal(SIGPIPE, SIG_IGN);

    Figures profiles, settingsFiles;
    long kills = 0, killsLeavingTemp = 0, savesBeforeKill = 0, tempsAfterStart = 0;
    for (long round = 0; round < args.count; ++round) {
        const int32_t base = static_cast<int32_t>((round % 2000) * roundSpan);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(folder, base, pipeFds[1]);
        }
        close(pipeFds[1]);
        int32_t ready = 0;
        if (read(pipeFds[0], &ready, sizeof ready) != sizeof ready) return 1;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30'000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::optional<int32_t> lastDone;
        for (int32_t done = 0; read(pipeFds[0], &done, sizeof done) == sizeof done;)
            lastDone = done;
        close(pipeFds[0]);
        ++kills;
        savesBeforeKill += lastDone ? *lastDone + 1 : 0;
        if (TempFiles(folder) > 0) ++killsLeavingTemp;

        // The next start.
        engine::Assets::SetDataFolder(folder);
        game::StoredFile::StartRun();
        tempsAfterStart += TempFiles(folder);
        CheckFile(folder + "/profile0.dat", ProfileValue, base, lastDone, round, profiles);
        CheckFile(folder + "/settings.dat", SettingsValue, base, lastDone, round, settingsFiles);
    }
    std::filesystem::remove_all(folder);

    std::printf("kills %ld, rounds of saves completed %ld, kills that left a temporary file %ld\n",
                kills, savesBeforeKill, killsLeavingTemp);
    for (const auto& [name, f] :
         {std::pair{"profiles", &profiles}, {"settings files", &settingsFiles}})
        std::printf("lost %s %ld, half-written %ld, not as last saved %ld\n", name, f->lost,
                    f->halfWritten, f->notLastSaved);
    std::printf("temporary files after the next start %ld\n", tempsAfterStart);
    const auto sound = [](const Figures& f) {
        return f.lost == 0 && f.halfWritten == 0 && f.notLastSaved == 0;
    };
    return sound(profiles) && sound(settingsFiles) && tempsAfterStart == 0 ? 0 : 1;
}
